// The time and the peak memory of "CREATE FILE" in the item editor, whose hidden SQL text area
// holds COUNT item statements, beside the least such a write needs:
//
//   vornet_create_file [--rounds R] [COUNT...]        (counts 1000 10000 40000 unless given)
//
// The floor encodes the same text 64K characters at a time into one reused buffer, writes each
// piece and syncs the file. Per count the two run in turn, R times (5 unless given), and the
// medians and their ratio are printed; then how each grew from the second count to the last. The
// peak is the highest resident size during the first "CREATE FILE" of a count above the resident
// size of the editor before its text was set, per character the text area holds. Files go to a
// temporary folder under $TMPDIR (else /tmp), which chooses the disk.

#include "Application.h"
#include "item/ITEMS.h"
#include "platform/core/Drive.h"
#include "platform/MessageBox.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"
#include "sql/OutputFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A size of this process from /proc/self/status ("VmHWM", "VmRSS"), in bytes.
double residentSize(const QString& field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QRegularExpression size(field + u":\\s+(\\d+) kB"_s);
    const QRegularExpressionMatch m = size.match(QString::fromLatin1(status.readAll()));
    return m.hasMatch() ? m.captured(1).toDouble() * 1024 : 0;
}

// From now on the peak resident size counts from the present size.
bool restartPeak()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Messages are collected instead of shown, so that a failed write ends the measurement.
class Messages : public MessageBox::Recorder {
public:
    void messageShown(const QString& text, MessageBox::Icon) override { texts.append(text); }
    void focusMoved(const Control&) override {}
    QStringList texts;
};

bool writeWhole(int descriptor, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(descriptor, data, size_t(size));
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

// The floor: milliseconds to write the text and a line break to `path` as UTF-8, or -1.
double floorWrite(const QString& text, const QByteArray& path)
{
    constexpr qsizetype piece = 65536;
    QElapsedTimer timer;
    timer.start();
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return -1;
    QStringEncoder encoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QByteArray buffer(encoder.requiredSpace(piece), Qt::Uninitialized);
    bool written = true;
    for (qsizetype at = 0; written && at < text.size(); at += piece) {
        const char* end = encoder.appendToBuffer(
            buffer.data(), QStringView(text).sliced(at, std::min(piece, text.size() - at)));
        written = writeWhole(descriptor, buffer.constData(), end - buffer.constData());
    }
    written = written && writeWhole(descriptor, "\r\n", 2) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    return written ? double(timer.nsecsElapsed()) / 1e6 : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    int count = 0;
    double createFile = 0;
    double floor = 0;
    double bytesPerCharacter = 0;
};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    int rounds = 5;
    if (arguments.size() >= 2 && arguments.first() == u"--rounds"_s) {
        rounds = arguments.at(1).toInt();
        arguments = arguments.mid(2);
    }
    std::vector<int> counts;
    for (const QString& argument : arguments)
        counts.push_back(argument.toInt());
    if (counts.empty())
        counts = {1000, 10000, 40000};
    if (rounds <= 0 || std::any_of(counts.begin(), counts.end(), [](int c) { return c <= 0; })) {
        std::fputs("usage: vornet_create_file [--rounds R] [COUNT...]\n", stderr);
        return 2;
    }

    QTemporaryDir driveC;
    qputenv("VORNET_DRIVE_C", QFile::encodeName(driveC.path()));
    for (const QString& folder : output::folders())
        static_cast<void>(drive::createFolder(folder));
    Messages messages;
    MessageBox::setRecorder(&messages);

    application::prepare();
    ITEMS& editor = WindowRegistry::instance().show<ITEMS>();
    editor.textBox(u"ItemName").setText(u"Measured"_s);
    editor.add();
    const QString one = editor.textBox(u"Text6").text();
    editor.textBox(u"Text6").setText(QString());
    QCoreApplication::processEvents();
    const double empty = residentSize(u"VmRSS"_s);
    const QString written = drive::localPath(output::filePath(u"ITEMS", u"Measured"));
    const QByteArray floorPath = QFile::encodeName(driveC.path() + u"/floor.SQL"_s);

    std::vector<Figures> figures;
    for (const int count : counts) {
        editor.textBox(u"Text6").setText(one.repeated(count));
        const qsizetype held = editor.textBox(u"Text6").text().size();
        std::vector<double> createFile;
        std::vector<double> floor;
        Figures f{count};
        for (int round = 0; round < rounds; ++round) {
            if (round == 0 && !restartPeak()) {
                std::fputs("vornet_create_file: the peak resident size cannot be restarted\n", stderr);
                return 1;
            }
            QElapsedTimer timer;
            timer.start();
            editor.createFile();
            createFile.push_back(double(timer.nsecsElapsed()) / 1e6);
            if (round == 0)
                f.bytesPerCharacter = (residentSize(u"VmHWM"_s) - empty) / double(held);
            floor.push_back(floorWrite(editor.textBox(u"Text6").text(), floorPath));
            if (!messages.texts.isEmpty() || floor.back() < 0) {
                std::fprintf(stderr, "vornet_create_file: a write failed: %s\n",
                             qPrintable(messages.texts.value(0, u"the floor's"_s)));
                return 1;
            }
            if (round == 0 && fileBytes(written) != fileBytes(QFile::decodeName(floorPath))) {
                std::fputs("vornet_create_file: CREATE FILE wrote other bytes than the floor\n", stderr);
                return 1;
            }
        }
        f.createFile = median(createFile);
        f.floor = median(floor);
        std::printf("%d item statements, %.1f MB: CREATE FILE %.1f ms, floor %.1f ms, ratio %.2f; peak %.2f "
                    "bytes per character held\n",
                    count, double(QFileInfo(written).size()) / 1e6, f.createFile, f.floor,
                    f.createFile / f.floor, f.bytesPerCharacter);
        std::fflush(stdout);
        figures.push_back(f);
    }
    if (figures.size() >= 2) {
        const Figures& from = figures[figures.size() >= 3 ? 1 : 0];
        const Figures& to = figures.back();
        std::printf("from %d to %d item statements (%.1fx the text): CREATE FILE %.2fx, floor %.2fx\n",
                    from.count, to.count, double(to.count) / from.count, to.createFile / from.createFile,
                    to.floor / from.floor);
    }
    WindowRegistry::instance().closeAll();
    MessageBox::setRecorder(nullptr);
    return 0;
}
