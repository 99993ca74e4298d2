#include "platform/Pictures.h"

#include "platform/core/MadeOnce.h"

using namespace Qt::Literals::StringLiterals;

namespace pictures {
namespace {

MadeOnce<QImage>& decoded()
{
    // Never destroyed: the worker may still be decoding while the program exits.
    static auto* table = new MadeOnce<QImage>;
    return *table;
}

QImage decode(const QString& path)
{
    return QImage(path);
}

} // namespace

QString windowPicturePath(const QString& name)
{
    return u":/pictures/"_s + name;
}

QString buttonPicturePath(const QString& name)
{
    return u":/buttons/"_s + name;
}

QImage image(const QString& path)
{
    return decoded().get(path, decode);
}

void prepare(const QString& path)
{
    decoded().prepare(path, decode);
}

} // namespace pictures
