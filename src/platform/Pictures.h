#pragma once
// The program's pictures, decoded once per program and shared by every window and button that
// shows them. The pictures of windows about to be opened can be decoded ahead on a worker thread
// (Window::prepareAhead); asking for one that is being decoded there waits for it.

#include <QImage>
#include <QString>

namespace pictures {

// The resource path of a window's background or image picture, and of a button's picture.
QString windowPicturePath(const QString& name);
QString buttonPicturePath(const QString& name);

// The picture at a resource path; null when there is none.
QImage image(const QString& path);
// Decodes the picture at path unless it is decoded or being decoded already.
void prepare(const QString& path);

} // namespace pictures
