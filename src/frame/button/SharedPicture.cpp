/*
 * Keeps every decoded button picture in a hash keyed by name that lives for the whole program, so
 * each name is decoded once and shared. Entries are never removed. Each picture builds its shown
 * region on first request and keeps it.
 */
#include "frame/button/SharedPicture.h"

#include "platform/Pictures.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

SharedPicture::SharedPicture(QString name, const QImage& image)
    : m_name(std::move(name)), m_image(image.convertToFormat(QImage::Format_RGB32))
{
}

namespace {
QHash<QString, PictureRef>& decodedPictures()
{
    static QHash<QString, PictureRef> decoded;
    return decoded;
}
} // namespace

const QRegion& SharedPicture::shownRegion(const std::function<QRegion(const QImage&)>& build) const
{
    // Only the first caller's build runs; later callers get that same region, whatever their own
    // build would return.
    if (!m_shownRegion)
        m_shownRegion = build(m_image);
    return *m_shownRegion;
}

QStringList SharedPicture::decodedNames()
{
    return decodedPictures().keys();
}

PictureRef SharedPicture::fromResource(const QString& name)
{
    QHash<QString, PictureRef>& decoded = decodedPictures();
    if (const auto found = decoded.constFind(name); found != decoded.constEnd())
        return *found;
    const QImage image = pictures::image(pictures::buttonPicturePath(name));
    // A failed load is not stored, so the next request for that name tries to decode it again.
    if (image.isNull())
        return nullptr;
    auto picture = std::make_shared<const SharedPicture>(name, image);
    decoded.insert(name, picture);
    return picture;
}
