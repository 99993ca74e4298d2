#include "platform/Window.h"

#include "platform/Ahead.h"
#include "platform/ComboBox.h"
#include "platform/core/DescriptionError.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/Units.h"
#include "platform/WindowRegistry.h"
#include "platform/WindowShape.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>

#include <algorithm>
#include <climits>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

struct ControlKindEntry {
    Window::ControlMaker make;
    Window::PictureLister pictures;
};

QStringList imagePictures(const ControlDescription& d)
{
    if (d.picture.isEmpty())
        return {};
    return {pictures::windowPicturePath(d.picture)};
}

QHash<ControlKind, ControlKindEntry>& controlKinds()
{
    static QHash<ControlKind, ControlKindEntry> table = {
        {ControlKind::TextBox,
         {[](Window& w, const ControlDescription& d) { return new TextBox(w, d); }, {}}},
        {ControlKind::ComboBox,
         {[](Window& w, const ControlDescription& d) { return new ComboBox(w, d); }, {}}},
        {ControlKind::CheckBox,
         {[](Window& w, const ControlDescription& d) { return new CheckBox(w, d); }, {}}},
        {ControlKind::Label, {[](Window& w, const ControlDescription& d) { return new Label(w, d); }, {}}},
        {ControlKind::Frame, {[](Window& w, const ControlDescription& d) { return new Frame(w, d); }, {}}},
        {ControlKind::Image,
         {[](Window& w, const ControlDescription& d) { return new Image(w, d); }, imagePictures}},
    };
    return table;
}

// A window's background picture as it is drawn and the region a shape cuts from it, decoded and
// worked out once per program and shared by every window that shows it.
struct Background {
    QPixmap pixmap;
    QRegion visible;

    // Both share their data with the copy kept here; empty for a picture that does not exist.
    static std::optional<Background> of(const QString& picture)
    {
        static QHash<QString, Background> decoded;
        const auto it = decoded.constFind(picture);
        if (it != decoded.constEnd())
            return *it;
        const QImage image = pictures::image(pictures::windowPicturePath(picture));
        if (image.isNull())
            return std::nullopt;
        return *decoded.insert(picture, {QPixmap::fromImage(image), shape::visibleRegion(image)});
    }
};

// The descriptions name the fonts of the system they were made on; their metric twins from the
// Liberation family stand in for them, so texts take the room they were laid out for.
void useWindowsFontTwins()
{
    static const bool installed = [] {
        QFont::insertSubstitution(u"MS Sans Serif"_s, u"Liberation Sans"_s);
        QFont::insertSubstitution(u"Times New Roman"_s, u"Liberation Serif"_s);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

Window::Window(const QString& descriptionName) : Window(WindowDescription::load(descriptionName)) {}

Window::Window(WindowDescription description) : QWidget(nullptr), m_description(std::move(description))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(m_description.name);
    setWindowTitle(m_description.caption);
    setFixedSize(twipsToPixels(m_description.width), twipsToPixels(m_description.height));
    useWindowsFontTwins();
    // A window's controls take its font: the description's, or the system's 8-point dialog font.
    setFont(fontOf(m_description.font.value_or(FontDescription{})));
    if (m_description.backColor) {
        QPalette p = palette();
        p.setColor(QPalette::Window, oleColor(*m_description.backColor));
        setPalette(p);
        setAutoFillBackground(true);
    }
    std::optional<Background> background;
    if (!m_description.background.isEmpty()) {
        background = Background::of(m_description.background);
        if (!background)
            throw DescriptionError(
                u"window %1: no picture \"%2\""_s.arg(m_description.name, m_description.background));
        m_background = background->pixmap;
    }
    if (m_description.shaped) {
        if (!background)
            throw DescriptionError(
                u"window %1: a shaped window needs a background picture"_s.arg(m_description.name));
        shape::apply(*this, background->visible);
    }
    build();
}

Window::~Window() = default;

void Window::build()
{
    for (const ControlDescription& d : m_description.controls) {
        const auto kind = controlKinds().constFind(d.kind);
        if (kind == controlKinds().constEnd())
            throw DescriptionError(
                u"window %1: no control of kind %2 can be made"_s.arg(m_description.name, d.kindName));
        m_controls.append(kind->make(*this, d));
        m_byName.insert(d.name, m_controls.back());
    }
    // The focus moves through the controls in the order of their tab indexes, starting from the
    // first; the controls that take the focus without a tab index (the buttons) follow them, so
    // that none of them comes before the first input when the window opens.
    QList<QPair<int, QWidget*>> order;
    for (int i = 0; i < m_controls.size(); ++i) {
        QWidget* w = m_controls[i]->widget();
        const int tab = m_description.controls[i].tabIndex;
        if (w && (w->focusPolicy() & Qt::TabFocus))
            order.append({tab >= 0 ? tab : INT_MAX, w});
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
}

Control* Window::find(QStringView name) const
{
    return m_byName.value(name.toString());
}

void Window::missing(QStringView name, const char* kind) const
{
    throw std::logic_error(QStringLiteral("window %1 has no %2 named %3")
                               .arg(className(), QString::fromLatin1(kind), name.toString())
                               .toStdString());
}

TextBox& Window::textBox(QStringView name) const
{
    return control<TextBox>(name);
}

ComboBox& Window::comboBox(QStringView name) const
{
    return control<ComboBox>(name);
}

CheckBox& Window::checkBox(QStringView name) const
{
    return control<CheckBox>(name);
}

Label& Window::label(QStringView name) const
{
    return control<Label>(name);
}

void Window::setOuterSize(int width, int height)
{
    // A standard frame: a 4-pixel border on each side and a 26-pixel title bar.
    constexpr int frameWidth = 2 * 4 * twipsPerPixel;
    constexpr int frameHeight = (2 * 4 + 26) * twipsPerPixel;
    setFixedSize(twipsToPixels(std::max(0, width - frameWidth)),
                 twipsToPixels(std::max(0, height - frameHeight)));
}

void Window::applyLayout(QStringView name)
{
    const WindowLayout* layout = m_description.layout(name);
    if (!layout)
        throw std::logic_error(QStringLiteral("window %1 has no layout named %2")
                                   .arg(className(), name.toString())
                                   .toStdString());
    setOuterSize(layout->width, layout->height);
    for (const LayoutPlace& place : layout->places)
        m_byName.value(place.control)->move(place.left, place.top);
}

void Window::registerControlKind(ControlKind kind, ControlMaker maker, PictureLister pictures)
{
    controlKinds().insert(kind, {std::move(maker), std::move(pictures)});
}

void Window::prepareAhead(const QStringList& names)
{
    // The worker reads its own copy of the kinds' picture listers.
    QHash<ControlKind, PictureLister> listers;
    for (auto it = controlKinds().cbegin(); it != controlKinds().cend(); ++it)
        if (it->pictures)
            listers.insert(it.key(), it->pictures);
    for (const QString& name : names) {
        ahead::run([name, listers] {
            try {
                const WindowDescription description = WindowDescription::load(name);
                if (!description.background.isEmpty())
                    pictures::prepare(pictures::windowPicturePath(description.background));
                for (const ControlDescription& d : description.controls)
                    if (const auto lister = listers.constFind(d.kind); lister != listers.constEnd())
                        for (const QString& path : (*lister)(d))
                            pictures::prepare(path);
            } catch (const DescriptionError&) {
                // The window's own opening reports what is wrong with its description.
            }
        });
    }
}

void Window::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_background.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(0, 0, m_background);
    }
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_opened && !event->spontaneous()) {
        m_opened = true;
        focusFirstInput();
    }
}

void Window::focusFirstInput()
{
    // A focus given before the window opened stays where it was put.
    if (focusWidget())
        return;
    QWidget* first = nextInFocusChain();
    while (first != this && !((first->focusPolicy() & Qt::TabFocus) && first->isVisibleTo(this) &&
                              first->isEnabled() && !first->focusProxy()))
        first = first->nextInFocusChain();
    if (first == this)
        return;
    // As Tab into a one-line field selects its text, so that typing replaces it. The window takes
    // the focus later, once it is active, and that focus leaves the selection as it is.
    QLineEdit* edit = qobject_cast<QLineEdit*>(first);
    if (auto* combo = qobject_cast<QComboBox*>(first))
        edit = combo->lineEdit();
    if (edit)
        edit->selectAll();
    first->setFocus(Qt::TabFocusReason);
}

void Window::closeEvent(QCloseEvent* event)
{
    WindowRegistry::instance().forget(this);
    event->accept();
}
