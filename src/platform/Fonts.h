#pragma once
// Fonts between their description and Qt: the font a description's five keys give, and the
// value in which a control writes its font back into a property bag.

#include "platform/core/ValueReader.h"

#include <QFont>
#include <QList>
#include <QVariantMap>

// The name, size, weight, slant and underline of the description; every other attribute of the
// font comes from the widget that takes it, as an unset attribute does.
QFont fontOf(const FontDescription& description);
// {"name", "size", "bold", "italic", "underline"}, as ValueReader::font reads it.
QVariantMap fontValue(const QFont& font);

// Draws a sample in each font on an image of its own, so that the font database and the fonts'
// fallback lists, which all threads share, are ready before a window first draws text in them.
// For a worker thread; what a window draws is the same either way.
void prepareFonts(const QList<FontDescription>& fonts);
