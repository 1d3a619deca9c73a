#include "Accessible.h"

#include "Picture.h"
#include "TextLabel.h"

#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QtMath>

namespace ui {

namespace {
using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

constexpr char kCaption[] = "ui_caption";
constexpr char kSilent[] = "ui_silent";

QWidget *captionOf(const QWidget *value)
{
    return value->property(kCaption).value<QPointer<QWidget>>();
}

// A label or a text display: static text, named by what it shows unless named otherwise, and
// read whole or in parts through the text interface. It has no caret and no selection.
class StaticTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit StaticTextAccessible(QWidget *label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        const QString given = QAccessibleWidget::text(t);
        return t == QAccessible::Name && given.isEmpty() ? spoken(shown()) : given;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations result = QAccessibleWidget::relations(match);
        if (QWidget *caption = captionOf(widget()); caption && (match & QAccessible::Label))
            result.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
        if (match & QAccessible::Labelled) {
            for (QWidget *value : captionedSiblings())
                result.append({QAccessible::queryAccessibleInterface(value), QAccessible::Labelled});
        }
        return result;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int *startOffset, int *endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

protected:
    virtual QString shown() const = 0;

private:
    // A run of blanks that sets two names apart as two columns ("Бирюза", then "Чатлит") is
    // heard as the pause between them, not as so many spaces.
    static QString spoken(QString text)
    {
        static const QRegularExpression columns(QStringLiteral("(?<=\\S) {2,}(?=\\S)"));
        return text.replace(columns, QStringLiteral(", "));
    }

    QList<QWidget *> captionedSiblings() const
    {
        QList<QWidget *> values;
        if (QWidget *parent = widget()->parentWidget()) {
            for (QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (captionOf(sibling) == widget())
                    values.append(sibling);
            }
        }
        return values;
    }
};

// One line drawn from the label's left edge, so each character's place is known exactly.
class TextLabelAccessible : public StaticTextAccessible
{
public:
    explicit TextLabelAccessible(TextLabel *label) : StaticTextAccessible(label) {}

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset >= characterCount())
            return {};
        const int left = advance(offset);
        const QPoint topLeft = widget()->mapToGlobal(QPoint(left, 0));
        return {topLeft, QSize(advance(offset + 1) - left, widget()->height())};
    }

    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = widget()->mapFromGlobal(point);
        if (!widget()->rect().contains(local))
            return -1;
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (local.x() < advance(offset + 1))
                return offset;
        }
        return -1;
    }

protected:
    QString shown() const override { return static_cast<const TextLabel *>(widget())->text(); }

private:
    int advance(int characters) const
    {
        return qCeil(QFontMetricsF(widget()->font()).horizontalAdvance(shown().left(characters)));
    }
};

// A wrapped text display that names a caption; where its lines break is the label's own affair.
class CaptionedLabelAccessible : public StaticTextAccessible
{
public:
    explicit CaptionedLabelAccessible(QLabel *label) : StaticTextAccessible(label) {}

    // The display may be disabled to keep the mouse off it; to a listener it is plain text.
    QAccessible::State state() const override
    {
        QAccessible::State state = StaticTextAccessible::state();
        state.disabled = false;
        return state;
    }

protected:
    QString shown() const override { return static_cast<const QLabel *>(widget())->text(); }
};

// A picture that acts on a click is a button whose press action is that click.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(Picture *picture) : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return picture()->actsOnClick() ? QAccessible::Button : QAccessible::Graphic;
    }

    QStringList actionNames() const override
    {
        return picture()->actsOnClick() ? QStringList{pressAction()} : QAccessibleWidget::actionNames();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction() && picture()->actsOnClick())
            emit picture()->clicked();
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    Picture *picture() const { return static_cast<Picture *>(widget()); }
};

// A window or a tab page without its decoration: the pictures that have nothing to say, such
// as its skin, and what was made silent. They would only be more to walk past.
class ContainerAccessible : public QAccessibleWidget
{
public:
    explicit ContainerAccessible(QWidget *container) : QAccessibleWidget(container) {}

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(child));
    }

private:
    // Read from the child widgets in one pass: the base class lists them all again for each
    // child asked for, and a window here holds up to 150 controls.
    QList<QAccessibleInterface *> shownChildren() const
    {
        QList<QAccessibleInterface *> shown;
        for (QWidget *child : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || child->property(kSilent).toBool())
                continue;
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(child);
            if (accessible && !(accessible->role() == QAccessible::Graphic && accessible->text(QAccessible::Name).isEmpty()))
                shown.append(accessible);
        }
        return shown;
    }
};

// A tab of a page control: selected while its page is shown; pressing it shows the page.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TabAccessible(QTabBar *bar, int index) : m_bar(bar), m_index(index) {}

    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_bar.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? m_bar->tabText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        const QRect tab = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State state = parent()->state();
        state.selectable = true;
        state.selected = m_index == m_bar->currentIndex();
        state.focused = state.selected && m_bar->hasFocus();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &actionName) override
    {
        if (actionName == pressAction())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

// A page control's row of tabs, named after the tab shown, as the toolkit's own does; its
// tabs say which one is selected, which the toolkit's own do not.
class TabBarAccessible : public QAccessibleWidget
{
public:
    explicit TabBarAccessible(QTabBar *bar) : QAccessibleWidget(bar, QAccessible::PageTabList) {}
    ~TabBarAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_tabs))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count())
            return nullptr;
        if (const auto found = m_tabs.constFind(index); found != m_tabs.cend())
            return QAccessible::accessibleInterface(*found);
        auto *tab = new TabAccessible(bar(), index);
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (auto tab = m_tabs.cbegin(); tab != m_tabs.cend(); ++tab) {
            if (QAccessible::accessibleInterface(tab.value()) == child)
                return tab.key();
        }
        return -1;
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? bar()->tabText(bar()->currentIndex()) : QAccessibleWidget::text(t);
    }

private:
    QTabBar *bar() const { return static_cast<QTabBar *>(widget()); }

    mutable QHash<int, QAccessible::Id> m_tabs;  // made when first asked for
};

QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("ui::TextLabel"))
        return new TextLabelAccessible(static_cast<TextLabel *>(object));
    if (className == QLatin1String("ui::Picture"))
        return new PictureAccessible(static_cast<Picture *>(object));
    if (className == QLatin1String("QLabel") && captionOf(static_cast<QLabel *>(object)))
        return new CaptionedLabelAccessible(static_cast<QLabel *>(object));
    if (className == QLatin1String("QTabBar"))
        return new TabBarAccessible(static_cast<QTabBar *>(object));
    // Asked after every class of the object's own: only plain widgets get here, of which the
    // top-level ones and the pages of a page control hold controls.
    if (className == QLatin1String("QWidget")) {
        auto *widget = static_cast<QWidget *>(object);
        if (widget->isWindow() || qobject_cast<QStackedWidget *>(widget->parentWidget()))
            return new ContainerAccessible(widget);
    }
    return nullptr;
}

}  // namespace

void describeControlsToScreenReaders()
{
    QAccessible::installFactory(interfaceFor);
}

void setSilent(QWidget *decoration)
{
    decoration->setProperty(kSilent, true);
}

void setCaption(QWidget *value, QWidget *caption)
{
    value->setProperty(kCaption, QVariant::fromValue(QPointer<QWidget>(caption)));
}

}  // namespace ui
