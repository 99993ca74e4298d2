#include "SharedPicture.h"

#include <QHash>

SharedPicture::SharedPicture(QString name, const QImage& image)
    : m_name(std::move(name)), m_image(image.convertToFormat(QImage::Format_RGB32))
{
}

PictureRef SharedPicture::fromResource(const QString& name)
{
    static QHash<QString, PictureRef> decoded;
    if (const auto found = decoded.constFind(name); found != decoded.constEnd())
        return *found;
    const QImage image(u":/buttons/"_qs + name);
    if (image.isNull())
        return nullptr;
    auto picture = std::make_shared<const SharedPicture>(name, image);
    decoded.insert(name, picture);
    return picture;
}
