#pragma once
// The file system as the windows see it: Windows paths ("C:\VORNET\ITEMS\...") mapped onto this
// machine, and the few file operations the program needs, each failure in the system's own words.
//
// Drive C is the folder named by VORNET_DRIVE_C, else the home folder. C:\WINDOWS is our own
// folder: $VORNET_DRIVE_C/WINDOWS, else $XDG_DATA_HOME/vornet/WINDOWS, with its system32 made
// as an installed system has it. Paths that do not start with a drive are native paths.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <functional>
#include <type_traits>
#include <utility>
#include <variant>

namespace drive {

// Why a file operation failed, in the platform's words.
struct Failure {
    QString reason;
};

// The outcome of a file operation: its value (none for Result<>), or the Failure. True when the
// operation succeeded.
template <typename T = void> class [[nodiscard]] Result {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

public:
    Result() requires std::is_void_v<T>
    = default;
    Result(Value value) requires(!std::is_void_v<T>) : m_outcome(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : m_outcome(std::in_place_index<1>, std::move(failure)) {}

    explicit operator bool() const noexcept { return m_outcome.index() == 0; }

    const Value& value() const& requires(!std::is_void_v<T>) { return std::get<0>(m_outcome); }
    Value& value() & requires(!std::is_void_v<T>) { return std::get<0>(m_outcome); }
    Value&& value() && requires(!std::is_void_v<T>) { return std::get<0>(std::move(m_outcome)); }
    const Value& operator*() const& requires(!std::is_void_v<T>) { return value(); }

    // Only for a failed operation.
    const Failure& failure() const { return std::get<1>(m_outcome); }
    // The reason of a failure; empty after success.
    QString reason() const { return *this ? QString() : failure().reason; }

private:
    std::variant<Value, Failure> m_outcome;
};

// The bytes of a file piece by piece: each call gives the next piece, an empty piece at the end.
// A piece stays valid until the next call.
using Pieces = std::function<QByteArrayView()>;

QString localPath(QStringView path);

// The folder that holds the program; tests may put another in its place.
QString programFolder();
void setProgramFolder(const QString& folder);

Result<> createFolder(QStringView path);
// Copies the file, replacing an existing target in one step; a target that holds the same bytes
// already is left untouched.
Result<> copyFile(QStringView source, QStringView target);
bool fileExists(QStringView path);
Result<QByteArray> readFile(QStringView path);
// Writes a new file beside the target and renames it over the target once it is whole and on the
// disk, so that a failed write, or a program ended part way, leaves the earlier file whole and no
// partial file behind. An existing target keeps its permissions; one that may not be written, or
// that no one may write, is not replaced.
Result<> writeFile(QStringView path, const Pieces& pieces);
Result<> writeFile(QStringView path, QByteArrayView bytes);
// Writes every byte to an open file, as writeFile does (a disk that fills up part way fails).
Result<> writeAll(int descriptor, QByteArrayView bytes);

} // namespace drive
