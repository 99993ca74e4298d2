#pragma once
// Fonts between their description and Qt: the font a description's five keys give, and the
// value in which a control writes its font back into a property bag; and the font database
// read ahead of the first text.

#include "platform/core/FontDescription.h"

#include <QFont>
#include <QVariantMap>

// The name, size, weight, slant and underline of the description; every other attribute of the
// font comes from the widget that takes it, as an unset attribute does.
QFont fontOf(const FontDescription& description);
// {"name", "size", "bold", "italic", "underline"}, as ValueReader::font reads it.
QVariantMap fontValue(const QFont& font);
// Reads the system's font configuration and its list of fonts, which all threads share, so that
// the first text a window draws does not wait for them. For the worker thread.
void prepareFontDatabase();
