#pragma once
// A picture of the program's resources, decoded once for the whole program and shared by every
// button that shows it. It keeps its name so that a button can store it again.

#include <QImage>
#include <QRegion>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class SharedPicture;
using PictureRef = std::shared_ptr<const SharedPicture>;

class SharedPicture {
public:
    // The image is kept as 32-bit RGB, whatever its file held.
    SharedPicture(QString name, const QImage& image);

    const QString& name() const { return m_name; }
    const QImage& image() const { return m_image; }
    bool isNull() const { return m_image.isNull(); }

    // The region a strip of this picture shows, built once by `build` and kept with the picture.
    const QRegion& shownRegion(const std::function<QRegion(const QImage&)>& build) const;

    // ":/buttons/<name>", decoded on its first use; null when there is no such picture.
    static PictureRef fromResource(const QString& name);
    // The names of the pictures decoded so far, in no order.
    static QStringList decodedNames();

private:
    QString m_name;
    QImage m_image;
    mutable std::optional<QRegion> m_shownRegion;
};
