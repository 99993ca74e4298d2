/*
 * Implements the owner-drawn button. The constructor builds its widget and then either reads
 * stored properties or takes the window's font, and destruction tears the widget down. All drawing
 * goes through drawLook, which draws one of three looks, overlays the caption and records the look
 * in m_DrawState. With a picture, a strip supplies the bands, sets the control's size and cuts its
 * shape. Mouse events only note state; a 10 ms poll of the pointer picks the look and stops itself
 * once the pointer has left with no button held.
 */
#include "frame/button/EasyButton.h"

#include "frame/button/ClickSound.h"
#include "frame/button/EasyButtonDrawing.h"
#include "frame/button/EasyButtonWidget.h"
#include "platform/core/Drive.h"
#include "platform/core/ValueReader.h"
#include "platform/core/WindowDescription.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/Pointer.h"
#include "platform/Sound.h"
#include "platform/Units.h"
#include "platform/Window.h"

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// Defaults of the stored properties.
constexpr qint32 defaultAlign = 5;
constexpr quint32 defaultBackColor = 0xE0E0E0;
constexpr quint32 defaultForeColor = 0;
constexpr qint32 defaultUseSound = 1;
const QString defaultCaption = u"Command"_s;

// leftButton is the value m_HeldButton is compared with, and customPointer is the MousePointer
// value that uses MouseIcon.
constexpr qint16 leftButton = 1;
constexpr qint16 customPointer = 99;

// The only keys a stored bag may hold. _extentx and _extenty are allowed because storedProperties
// writes them, though ReadProperties does not read them.
const QSet<QString> storedKeys = {u"align"_s,        u"caption"_s,   u"font"_s,     u"backcolor"_s,
                                  u"forecolor"_s,    u"enabled"_s,   u"picture"_s,  u"mouseicon"_s,
                                  u"mousepointer"_s, u"accesskey"_s, u"usesound"_s, u"soundfilename"_s,
                                  u"_extentx"_s,     u"_extenty"_s};

// Only spaces count as blanks, as the caption and the sound file name are trimmed of spaces.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' '; });
}

int twipsToHimetric(int twips)
{
    // An inch is 1440 twips or 2540 himetric units, so 1440 twips give 2540, rounded to the
    // nearest unit.
    return qRound(twips * 2540.0 / 1440.0);
}

PictureRef pictureOf(const ValueReader& bag, QStringView key)
{
    const QString name = bag.string(key, {});
    if (name.isEmpty())
        return nullptr;
    // An absent or empty name means no picture, while a name that resolves to nothing fails with
    // its key named.
    PictureRef picture = SharedPicture::fromResource(name);
    if (!picture)
        bag.fail(key, u"names no picture in :/buttons"_s);
    return picture;
}

} // namespace

EasyButton::EasyButton(Window& window, const ControlDescription& description) : Control(window, description)
{
    // The widget is parented to the window but deleted by this button: in UserControl_Terminate,
    // or below when reading the properties throws.
    m_widget = new EasyButtonWidget(*this, &window);
    m_widget->setBackColor(oleColor(m_BackColor));
    attach(m_widget, description);
    m_widget->noticeSize();
    m_Timer1.setObjectName(u"Timer1"_s);
    // The poll runs every 10 ms while it is active; Timer1_Timer decides the look and when to
    // stop.
    m_Timer1.setInterval(10);
    connect(&m_Timer1, &QTimer::timeout, this, &EasyButton::Timer1_Timer);
    try {
        if (description.properties)
            UserControl_ReadProperties(*description.properties);
        else
            UserControl_InitProperties();
    } catch (...) {
        // A throwing constructor never runs the destructor, so the widget is deleted here before
        // the exception is rethrown.
        delete m_widget;
        throw;
    }
}

EasyButton::~EasyButton()
{
    UserControl_Terminate();
}

void EasyButton::UserControl_Terminate()
{
    // The end of the button: its poll stops and its strip and image go with it. A sound still
    // playing keeps its own reference to the bytes.
    m_Timer1.stop();
    m_strip.reset();
    delete m_widget;
    m_widget = nullptr;
}

bool EasyButton::Enabled() const
{
    // Asked relative to the parent, so only the button's own flag counts and a disabled window
    // does not make the button report itself disabled.
    return m_widget->isEnabledTo(m_widget->parentWidget());
}

void EasyButton::setCaption(const QString& newCaption)
{
    m_Caption = newCaption;
    emit PropertyChanged(u"Caption"_s);
    redrawCurrentLook();
}

void EasyButton::setSoundFileName(const QString& newSound)
{
    const bool blank = isBlank(newSound);
    // A missing file shows an error and turns the sound off without emitting PropertyChanged. A
    // blank name also turns it off, but it emits. Neither case clears m_SoundBytes.
    if (!blank && !drive::fileExists(newSound)) {
        MessageBox::show(u"File not found"_s, MessageBox::Icon::Critical);
        m_UseSound = 0;
        m_SoundFileName.clear();
        return;
    }
    if (blank) {
        m_UseSound = 0;
        m_SoundFileName.clear();
        emit PropertyChanged(u"SoundFileName"_s);
        return;
    }
    m_SoundFileName = newSound;
    // A file that cannot be read leaves the image as it was.
    if (const drive::Result<QByteArray> bytes = drive::readFile(newSound))
        m_SoundBytes = *bytes;
    emit PropertyChanged(u"SoundFileName"_s);
}

void EasyButton::setUseSound(qint32 newData)
{
    m_UseSound = newData;
    emit PropertyChanged(u"UseSound"_s);
}

void EasyButton::setAccessKey(const QString& newKey)
{
    m_widget->setAccessKeys(newKey);
    emit PropertyChanged(u"AccessKey"_s);
}

void EasyButton::setEnabled(bool newEnabled)
{
    Control::setEnabled(newEnabled);
    redrawCurrentLook();
    emit PropertyChanged(u"Enabled"_s);
}

void EasyButton::setAlign(qint32 newAlign)
{
    m_Align = newAlign;
    redrawCurrentLook();
    emit PropertyChanged(u"Align"_s);
}

void EasyButton::GetBytes()
{
    // The built-in click is the image UseSound 1 plays. fromRawData refers to the static array
    // without copying it.
    m_SoundBytes = builtInClick();
}

void EasyButton::setBackColor(quint32 New_BackColor)
{
    m_BackColor = New_BackColor;
    m_widget->setBackColor(oleColor(m_BackColor));
    emit PropertyChanged(u"BackColor"_s);
    redrawCurrentLook();
}

QFont EasyButton::Font() const
{
    return m_widget->font();
}

void EasyButton::setFont(const QFont& New_Font)
{
    m_widget->setFont(New_Font);
    emit PropertyChanged(u"Font"_s);
    redrawCurrentLook();
}

QString EasyButton::AccessKey() const
{
    return m_widget->accessKeys();
}

void EasyButton::setForeColor(quint32 New_ForeColor)
{
    m_ForeColor = New_ForeColor;
    emit PropertyChanged(u"ForeColor"_s);
    redrawCurrentLook();
}

qint32 EasyButton::hwnd() const
{
    // For a widget without a native window of its own, this is the id of its nearest native
    // ancestor, cast to 32 bits.
    return qint32(m_widget->effectiveWinId());
}

void EasyButton::setMouseIcon(PictureRef New_MouseIcon)
{
    m_MouseIcon = std::move(New_MouseIcon);
    emit PropertyChanged(u"MouseIcon"_s);
    applyMousePointer();
}

void EasyButton::setMousePointer(qint16 New_MousePointer)
{
    m_MousePointer = New_MousePointer;
    emit PropertyChanged(u"MousePointer"_s);
    applyMousePointer();
}

void EasyButton::setPicture(PictureRef New_Picture)
{
    m_Picture = std::move(New_Picture);
    emit PropertyChanged(u"Picture"_s);
    // The old shape mask is cleared first, so a button that loses its picture is rectangular
    // again.
    m_widget->clearMask();
    if (!m_Picture || m_Picture->isNull()) {
        m_HasPicture = false;
        m_strip.reset();
        return;
    }
    // The control's height comes from the strip's band height in sizeToBand, not from the strip's
    // full height.
    m_strip.emplace(m_Picture);
    m_StripHeight = qint16(m_strip->height());
    m_StripWidth = qint16(m_strip->width());
    sizeToBand();
    // The image takes the mask band and the shape is cut from the strip; the normal band is then
    // drawn over it.
    buttondrawing::drawBand(m_widget->image(), *m_strip, PictureStrip::Mask);
    // White pixels of the mask band are cut out: what lies behind shows and takes the pointer.
    m_widget->setMask(m_strip->visibleRegion());
    buttondrawing::drawBand(m_widget->image(), *m_strip, PictureStrip::Normal);
    // Here the caption rectangle covers the whole button, unlike the rectangle drawLook takes from
    // the look.
    if (!isBlank(m_Caption)) {
        m_TextRect = QRect(0, 0, ScaleWidth(), ScaleHeight());
        drawCaption();
    }
    m_HasPicture = true;
    m_widget->showImage();
}

void EasyButton::UserControl_InitProperties()
{
    // A new button takes its window's font and starts in the normal look.
    m_widget->setFont(window().font());
    DrawNormal();
}

void EasyButton::UserControl_ReadProperties(const PropertyBag& PropBag)
{
    // Every fault names this place: the window's class and the button's name.
    const ValueReader bag(PropBag, u"window %1 button %2"_s.arg(window().className(), name()));
    bag.allowOnly(storedKeys);
    // Every value is read before any is applied, so a bag with a fault changes nothing.
    const qint32 align = bag.integer(u"align", defaultAlign);
    const QString caption = bag.string(u"caption", defaultCaption);
    const std::optional<FontDescription> font = bag.font(u"font");
    const quint32 backColor = bag.color(u"backcolor").value_or(defaultBackColor);
    const quint32 foreColor = bag.color(u"forecolor").value_or(defaultForeColor);
    const bool enabled = bag.boolean(u"enabled", true);
    const PictureRef picture = pictureOf(bag, u"picture");
    const PictureRef mouseIcon = pictureOf(bag, u"mouseicon");
    const qint16 mousePointer = bag.integer16(u"mousepointer", 0);
    const QString accessKey = bag.string(u"accesskey", {});
    const qint32 useSound = bag.integer(u"usesound", defaultUseSound);
    const QString soundFileName = bag.string(u"soundfilename", {});

    m_Align = align;
    m_Caption = caption;
    // Without a stored font the button keeps its window's font.
    m_widget->setFont(font ? fontOf(*font) : QFont());
    m_BackColor = backColor;
    m_widget->setBackColor(oleColor(backColor));
    m_ForeColor = foreColor;
    // Control::setEnabled is called directly, which skips the redraw and the signal of this
    // class's setEnabled.
    Control::setEnabled(enabled);
    // setPicture and setMouseIcon emit PropertyChanged during the read, unlike the fields that are
    // set directly.
    setPicture(picture);
    setMouseIcon(mouseIcon);
    m_MousePointer = mousePointer;
    applyMousePointer();
    m_widget->setAccessKeys(accessKey);
    m_UseSound = useSound;
    m_SoundFileName = soundFileName;

    // UseSound 1 loads the built-in click and 2 loads the named file. 2 with a blank name turns
    // the sound off, and an unreadable file leaves m_SoundBytes as it was.
    if (m_UseSound == 1) {
        GetBytes();
    } else if (m_UseSound == 2) {
        if (isBlank(m_SoundFileName))
            m_UseSound = 0;
        else if (const drive::Result<QByteArray> bytes = drive::readFile(m_SoundFileName))
            m_SoundBytes = *bytes;
    }

    // Without a picture the normal look is drawn now; with one, setPicture has already drawn the
    // normal band.
    m_TextRect = QRect(0, 0, ScaleWidth(), ScaleHeight());
    if (!m_HasPicture)
        DrawNormal();
    // A disabled button gets no caption drawn here. The character after the first & replaces the
    // stored access key, so "&Go" gives G and a trailing & gives an empty key.
    if (Enabled() && !isBlank(m_Caption)) {
        drawCaption();
        const qsizetype ampersand = m_Caption.indexOf(u'&');
        if (ampersand >= 0)
            m_widget->setAccessKeys(m_Caption.mid(ampersand + 1, 1));
    }
}

void EasyButton::UserControl_WriteProperties(PropertyBag& PropBag) const
{
    const QString noPicture;
    // Each value is written together with its default, in the forms ReadProperties accepts:
    // colours as OLE text, fonts as objects, pictures by name. The font's default is the parent
    // widget's font.
    PropBag.write(u"caption", m_Caption, defaultCaption);
    PropBag.write(u"usesound", m_UseSound, defaultUseSound);
    PropBag.write(u"soundfilename", m_SoundFileName, QString());
    PropBag.write(u"align", m_Align, defaultAlign);
    PropBag.write(u"picture", m_Picture ? m_Picture->name() : noPicture, noPicture);
    PropBag.write(u"backcolor", oleColorText(m_BackColor), oleColorText(defaultBackColor));
    PropBag.write(u"font", fontValue(Font()), fontValue(m_widget->parentWidget()->font()));
    PropBag.write(u"forecolor", oleColorText(m_ForeColor), oleColorText(defaultForeColor));
    PropBag.write(u"mouseicon", m_MouseIcon ? m_MouseIcon->name() : noPicture, noPicture);
    PropBag.write(u"mousepointer", int(m_MousePointer), 0);
    PropBag.write(u"enabled", Enabled(), true);
    PropBag.write(u"accesskey", AccessKey(), QString());
}

PropertyBag EasyButton::storedProperties() const
{
    PropertyBag bag;
    // The extents are stored in himetric units, so a width of 1440 twips is stored as 2540.
    bag.write(u"_extentx", twipsToHimetric(width()));
    bag.write(u"_extenty", twipsToHimetric(height()));
    UserControl_WriteProperties(bag);
    return bag;
}

void EasyButton::UserControl_Resize()
{
    // A picture button keeps the strip's size whatever size is asked for. Without a picture, the
    // button is cleared and redrawn at the new size in the normal look.
    if (m_strip) {
        sizeToBand();
        return;
    }
    m_widget->clearImage();
    DrawNormal();
}

void EasyButton::UserControl_MouseDown(qint16 Button, qint16 Shift, float x, float y)
{
    // The pressed look is drawn by the next poll.
    m_HeldButton = Button;
    emit MouseDown(Button, Shift, x, y);
}

void EasyButton::UserControl_MouseMove(qint16 Button, qint16 Shift, float x, float y)
{
    // Over a picture, only points inside its shape count, with the position floored to whole
    // pixels. Entering the button starts the poll.
    m_IsInside = !m_HasPicture || m_strip->isInside(QPoint(int(std::floor(x)), int(std::floor(y))));
    if (m_IsInside && !m_Timer1.isActive())
        m_Timer1.start();
    // A click may follow: the sound device gets ready meanwhile.
    if (m_IsInside && soundsOnClick())
        Sound::prepare();
    emit MouseMove(Button, Shift, x, y);
}

void EasyButton::UserControl_MouseUp(qint16 Button, qint16 Shift, float x, float y)
{
    // Releasing the left button inside the button shows the hover look, which matches where the
    // pointer now is.
    if (m_IsInside && m_HeldButton == leftButton)
        DrawHover();
    m_HeldButton = 0;
    emit MouseUp(Button, Shift, x, y);
}

void EasyButton::UserControl_Click()
{
    // A click on a part of the picture outside its shape does nothing.
    if (!m_IsInside && m_HasPicture)
        return;
    playClickSound();
    emit Click();
}

void EasyButton::UserControl_DblClick()
{
    emit DblClick();
}

void EasyButton::UserControl_KeyDown(qint16 KeyCode, qint16 Shift)
{
    emit KeyDown(KeyCode, Shift);
}

void EasyButton::UserControl_KeyPress(qint16 KeyAscii)
{
    emit KeyPress(KeyAscii);
}

void EasyButton::UserControl_KeyUp(qint16 KeyCode, qint16 Shift)
{
    emit KeyUp(KeyCode, Shift);
}

void EasyButton::UserControl_AccessKeyPress()
{
    // An access key clicks without the shape test that a mouse click gets.
    playClickSound();
    emit Click();
}

void EasyButton::Timer1_Timer()
{
    m_CursorPos = Pointer::inWidget(*m_widget);
    const int x = m_CursorPos.x();
    const int y = m_CursorPos.y();
    // The column and row just past the right and bottom edges still count.
    m_IsOver = x >= 0 && x <= ScaleWidth() && y >= 0 && y <= ScaleHeight() && (!m_HasPicture || m_IsInside);
    // Over the button, the look is pressed while the left button is held and hover otherwise. Off
    // it with the left button held, the look is hover. Off it with nothing held, the poll stops
    // and the normal look returns.
    if (m_IsOver) {
        if (m_HeldButton == leftButton)
            DrawPressed();
        else
            DrawHover();
    } else if (m_HeldButton == leftButton) {
        DrawHover();
    } else {
        m_Timer1.stop();
        DrawNormal();
    }
}

void EasyButton::DrawNormal()
{
    drawLook(Look::Normal);
}

void EasyButton::DrawHover()
{
    // Hover and pressed are redrawn only when the look changes, since the poll calls them every 10
    // ms. DrawNormal always redraws.
    if (m_DrawState == Look::Hover)
        return;
    drawLook(Look::Hover);
}

void EasyButton::DrawPressed()
{
    if (m_DrawState == Look::Pressed)
        return;
    drawLook(Look::Pressed);
}

void EasyButton::drawLook(Look look)
{
    const int w = ScaleWidth();
    const int h = ScaleHeight();
    // Without a picture the image is cleared first; with one, the look is drawn from the strip
    // over the existing image.
    if (!m_HasPicture)
        m_widget->clearImage();
    buttondrawing::drawLook(m_widget->image(), m_HasPicture ? &*m_strip : nullptr, look, w, h);
    if (!isBlank(m_Caption)) {
        // The caption rectangle is taken from the look, so the caption can sit differently in each
        // look.
        m_TextRect = buttondrawing::captionRect(look, w, h);
        drawCaption();
    }
    m_widget->showImage();
    m_DrawState = look;
}

void EasyButton::drawCaption()
{
    m_widget->drawCaption(m_TextRect, {m_Caption, m_Align, m_widget->font(), m_ForeColor, Enabled()});
}

void EasyButton::redrawCurrentLook()
{
    m_widget->clearImage();
    // Redraws whatever look is current after clearing the image, so a changed property shows at
    // once.
    drawLook(m_DrawState == Look::Normal  ? Look::Normal
             : m_DrawState == Look::Hover ? Look::Hover
                                          : Look::Pressed);
}

bool EasyButton::soundsOnClick() const
{
    // A raised UseSound without a loaded image has nothing to play.
    return m_UseSound > 0 && !m_SoundBytes.isEmpty();
}

void EasyButton::playClickSound()
{
    if (soundsOnClick())
        Sound::play(m_SoundBytes);
}

void EasyButton::applyMousePointer()
{
    // Indexed by MousePointer values 1 to 15. Value 0, values outside that range, and 99 without a
    // usable icon all fall back to the widget's default cursor.
    static constexpr std::array<Qt::CursorShape, 16> shapes = {
        Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
        Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
        Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
        Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
    if (m_MousePointer == customPointer && m_MouseIcon && !m_MouseIcon->isNull())
        m_widget->setCursor(QCursor(QPixmap::fromImage(m_MouseIcon->image())));
    else if (m_MousePointer > 0 && m_MousePointer < qint16(shapes.size()))
        m_widget->setCursor(shapes[std::size_t(m_MousePointer)]);
    else
        m_widget->unsetCursor();
}

void EasyButton::sizeToBand()
{
    // The control takes the strip's width and one band's height, converted from pixels to twips.
    Control::resize(pixelsToTwips(m_StripWidth), pixelsToTwips(m_strip->bandHeight()));
    m_widget->noticeSize();
}

int EasyButton::ScaleWidth() const
{
    // These sizes are in pixels, the units used by drawing and the poll, whereas width() and
    // height() are in twips.
    return m_widget->width();
}

int EasyButton::ScaleHeight() const
{
    return m_widget->height();
}

void registerEasyButton()
{
    Window::registerControlKind(
        ControlKind::EasyButton,
        [](Window& window, const ControlDescription& description) {
            return static_cast<Control*>(new EasyButton(window, description));
        },
        [](const ControlDescription& description) {
            // Lists the picture files a description needs from its picture and mouseicon keys,
            // without building a button. A description without properties needs none.
            QStringList paths;
            if (!description.properties)
                return paths;
            const ValueReader bag(*description.properties, u"button %1"_s.arg(description.name));
            for (const QStringView key : {u"picture", u"mouseicon"})
                if (const QString name = bag.string(key, {}); !name.isEmpty())
                    paths.append(pictures::buttonPicturePath(name));
            return paths;
        });
}
