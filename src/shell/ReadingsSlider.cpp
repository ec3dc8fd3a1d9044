/*
 * Lays out one panel per menu entry on a wide strip and slides that strip sideways under a pointer
 * drag. The strip rests at x = -CURR_SLIDE * m_W, so CURR_SLIDE and the strip's x have to change
 * together. A press puts listeners on the stage; these feed Evaluate, which either lets the strip
 * follow the pointer or ends the drag and hands over to GoTo. m_dragStage is set only while a drag
 * runs, and EndDrag both clears it and takes the stage listeners off. Closing raises an event and
 * leaves the carousel itself in place.
 */
#include "ReadingsSlider.h"

#include "BtnBasic.h"
#include "CV_Event.h"
#include "DebugLog.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "MouseEvent.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"

#include <QMetaObject>
#include <QtMath>

namespace {

constexpr int kReadingsGroup = 1;
constexpr qreal kDesignWidth = 600;
// Room kept between the end of a slide's text and its button, in slide units.
constexpr qreal kTextGap = 16;

QList<MenuEntry> readingEntries()
{
    // Without a second menu group the list is empty, and the carousel is built with no slides.
    const auto &menu = GlobalVarContainer::MENU_ARRAY;
    return menu.size() > kReadingsGroup ? menu.at(kReadingsGroup).subMenu : QList<MenuEntry>();
}

quint32 colourOf(const QString &text)
{
    // "0xFF8800" is cut to "FF8800" and read in base 16; text that is no hexadecimal number, such
    // as an empty string, gives the fallback colour.
    bool ok = false;
    const quint32 v = QString(text).remove(QStringLiteral("0x"), Qt::CaseInsensitive).toUInt(&ok, 16);
    return ok ? v : 0x5a4fa2;
}

// A missing part counts as ending at 0, so the layout sums below also work without it.
qreal bottomOf(const DisplayObject *o) { return o ? o->y() + o->height() : 0; }

} // namespace

ReadingsSlider::ReadingsSlider(DisplayObject *parent) : Sprite(parent)
{
    setObjectName(QStringLiteral("ReadingsSlider"));
    m_W = GlobalVarContainer::ScreenW;
    m_H = GlobalVarContainer::ScreenH;
    // Slide i is built from entry i, and onGetReport relies on that shared index.
    m_entries = readingEntries();

    auto *cover = new Sprite(this);
    cover->setObjectName(QStringLiteral("cover"));
    cover->graphics().beginFill(0xFFFFFF, 0.9);
    cover->graphics().drawRect(0, 0, m_W, m_H);
    cover->graphics().endFill();

    // The strip comes after the cover and before the title and the close button, because later
    // siblings are drawn over earlier ones.
    m_strip = new Sprite(this);
    m_strip->setObjectName(QStringLiteral("strip"));
    for (int i = 0; i < m_entries.size(); ++i)
        BuildSlide(i, m_entries.at(i));

    Sprite *title = LayoutAsset::create(QStringLiteral("TitleText"), this);
    if (TextField *t = title->textPart(QStringLiteral("title_txt"))) {
        t->setDefaultTextFormat(t->defaultTextFormat().withSize(24));
        t->setText(QStringLiteral("swipe to change"));
    }
    title->setMouseEnabled(false);
    if (title->height() > 0)
        title->setScale(m_H * 0.03 / title->height());
    // The field sizes itself around the middle of the asset, not from its origin: the text's
    // own box is what is centred.
    title->setPos(0, m_H * 0.01);
    // The bounds are read after scaling and with x at 0, so the centre found here is exactly the
    // offset to take away.
    title->setX(m_W / 2 - title->boundsIn(this).center().x());

    m_close = new BtnBasic(QStringLiteral("tap to close"), 0x000000, 1, 30, false, this);
    m_close->setObjectName(QStringLiteral("btn_close"));
    m_close->setScale(1);
    if (m_close->height() > 0)
        m_close->setScale(m_H * 0.04 / m_close->height());
    // The width is read after the scale is set. Panels end at 0.04 + 0.9 = 0.94 of the height, so
    // a button starting at 0.95 lies below them.
    m_close->setPos((m_W - m_close->width()) / 2, m_H * 0.95);
    m_close->setButtonMode(true);
    m_close->setMouseChildren(false);

    ArmSwipe();
}

ReadingsSlider::~ReadingsSlider()
{
    // The stage's listeners refer to this object, so a drag still running has to be taken off the
    // stage before the object goes.
    EndDrag();
}

// Fills in the texts first, then measures them, then derives the scale from the lowest text, and
// last places the button and the card. The order matters because each step reads sizes or
// positions set by the one before.
void ReadingsSlider::BuildSlide(int i, const MenuEntry &entry)
{
    const qreal panelW = m_W - 40;
    const qreal panelH = m_H * 0.9;

    auto *slide = new Sprite(m_strip);
    slide->setObjectName(QStringLiteral("slide_%1").arg(i));
    // Slides are one screen width apart with a 20 margin on both sides: with m_W = 1000, slide 1
    // starts at 1020 and, with the strip at -1000, appears at 20.
    slide->setPos(i * m_W + 20, m_H * 0.04);
    slide->graphics().beginFill(colourOf(entry.color));
    slide->graphics().drawRoundRect(0, 0, panelW, panelH, 20);
    slide->graphics().endFill();

    Sprite *art = LayoutAsset::create(QStringLiteral("Reading_Slide"), slide);
    TextField *title = art->textPart(QStringLiteral("title_txt"));
    if (title)
        title->setText(entry.ititle);
    if (TextField *t = art->textPart(QStringLiteral("icon_txt"))) {
        t->setDefaultTextFormat(t->defaultTextFormat().withLetterSpacing(-36));
        t->setText(entry.icon);
    }
    TextField *desc = art->textPart(QStringLiteral("desc_txt"));
    if (desc)
        desc->setHtmlText(entry.desc);
    // A title of two lines pushes the rule and the description down.
    DisplayObject *rule = art->part(QStringLiteral("rule"));
    if (title && rule && desc) {
        // The rule moves first, since the description's place is read from it.
        rule->setY(bottomOf(title) + 12);
        desc->setY(bottomOf(rule) + 20);
    }
    TextField *mssg = art->textPart(QStringLiteral("mssg_txt"));
    DisplayObject *go = art->part(QStringLiteral("btn_go"));
    const bool tabletOnly = entry.id == kTabletOnlyId;

    // This is in the slide's own unscaled units and is read after the description has moved.
    qreal contentBottom = bottomOf(desc);
    if (mssg) {
        mssg->setVisible(tabletOnly);
        if (tabletOnly) {
            mssg->setText(kTabletOnly);
            mssg->setY(contentBottom + 15);
            contentBottom = bottomOf(mssg);
        }
    }
    // Stays 0 without a button, so the button takes no room in the sum below.
    qreal btnH = 0;
    if (go) {
        TextField *label = go->textPart(QStringLiteral("title_txt"));
        if (label)
            label->setText(QStringLiteral("GET REPORT"));
        if (DisplayObject *line = go->part(QStringLiteral("underline")); line && label) {
            line->setWidth(label->textWidth());
            line->setX(label->x() + (label->width() - line->width()) / 2);
        }
        go->setVisible(!tabletOnly);
        go->setButtonMode(true);
        go->setMouseChildren(false);
        go->NUM = i;
        go->addEventListener(MouseEvent::CLICK, this, &ReadingsSlider::onGetReport);
        btnH = go->height();
    }

    // The slide fills the panel's width unless its text would then run into its button (or,
    // for the message slide, past the panel): then it is made smaller until it fits.
    const qreal widthScale = (m_W - 80) / kDesignWidth;
    // This sum mirrors the button's position set further down. With text ending at 700 and a
    // button 60 high, 700 + 16 + 120 + 50 = 886 is needed; a panel of 900 then allows a scale of
    // 900 / 886, about 1.016, and the button lands at 886 - 170 = 716, which is 16 below the text.
    const qreal needed = tabletOnly ? contentBottom + 40 : contentBottom + kTextGap + 2 * btnH + 50;
    const qreal scale = needed > 0 ? qMin(widthScale, panelH / needed) : widthScale;
    if (scale < widthScale)
        DebugLog::write(QStringLiteral("Readings carousel: slide %1 set at scale %2 (width allows %3) so its text fits its panel")
                            .arg(i).arg(scale, 0, 'f', 3).arg(widthScale, 0, 'f', 3));
    art->setScale(scale);
    art->setPos((panelW - kDesignWidth * scale) / 2, 0);
    // Panel heights are divided by the scale because the button and the card live inside the
    // scaled asset.
    if (go)
        go->setPos((kDesignWidth - go->width()) / 2, panelH / scale - 2 * btnH - 50);
    if (DisplayObject *card = art->part(QStringLiteral("card")))
        card->setHeight(panelH / scale - 20 - card->y());
    // The drawn slide is kept as a device-sized picture, so moving the strip need not paint its
    // text again.
    art->setCacheMode(QGraphicsItem::DeviceCoordinateCache);

    // Both lists grow together, which keeps slide(i) and slideScale(i) on the same slide.
    m_slides << slide;
    m_scales << scale;
}

DisplayObject *ReadingsSlider::slide(int i) const
{
    return i >= 0 && i < m_slides.size() ? m_slides.at(i).data() : nullptr;
}

qreal ReadingsSlider::slideScale(int i) const
{
    return i >= 0 && i < m_scales.size() ? m_scales.at(i) : 0;
}

bool ReadingsSlider::moving() const
{
    return m_strip && Tween::isTweening(m_strip, "x");
}

void ReadingsSlider::ShowSlide(int n)
{
    EndDrag();
    // The index is clamped: with three slides 7 becomes 2 and -1 becomes 0; with no slides it
    // stays 0.
    CURR_SLIDE = qBound(0, n, qMax(0, m_slides.size() - 1));
    // A move still running would go on writing x over the value set next.
    Tween::killTweensOf(m_strip, "x");
    m_strip->setX(-CURR_SLIDE * m_W);
    ArmSwipe();
}

void ReadingsSlider::ArmSwipe()
{
    addEventListener(MouseEvent::MOUSE_DOWN, this, &ReadingsSlider::onPress);
    if (m_close)
        m_close->addEventListener(MouseEvent::CLICK, this, &ReadingsSlider::onClose);
}

void ReadingsSlider::onPress(Event &event)
{
    Stage *s = stage();
    if (!s)
        return;
    // A press during a slide's move first puts the strip where the move was going.
    if (moving()) {
        // GoTo stores the destination in CURR_SLIDE before its move starts, so this is where the
        // strip was heading.
        Tween::killTweensOf(m_strip, "x");
        m_strip->setX(-CURR_SLIDE * m_W);
    }
    StartX = static_cast<MouseEvent &>(event).stageX;
    // Takes off the listeners of an earlier press that saw no release before new ones are added.
    EndDrag();
    m_dragStage = s;
    // The listeners sit on the stage, not on the slide, so the drag goes on wherever the pointer
    // is over it.
    s->addEventListener(Stage::ENTER_FRAME, this, &ReadingsSlider::onFrame);
    s->addEventListener(MouseEvent::MOUSE_MOVE, this, &ReadingsSlider::onMove);
    s->addEventListener(MouseEvent::MOUSE_UP, this, &ReadingsSlider::onRelease);
    s->addEventListener(Stage::MOUSE_LEAVE, this, &ReadingsSlider::onRelease);
}

void ReadingsSlider::onFrame(Event &)
{
    if (m_dragStage)
        Evaluate(m_dragStage->pointer().x());
}

void ReadingsSlider::onMove(Event &event)
{
    Evaluate(static_cast<MouseEvent &>(event).stageX);
}

void ReadingsSlider::onRelease(Event &)
{
    if (!m_dragStage)
        return;
    // Past the threshold Evaluate has already ended the drag and started the move; a shorter drag
    // goes back to the current slide.
    if (Evaluate(m_dragStage->pointer().x()))
        return;
    EndDrag();
    GoTo(CURR_SLIDE);
}

bool ReadingsSlider::Evaluate(qreal x)
{
    if (!m_dragStage)
        return false;
    const qreal travel = StartX - x;
    const int last = m_slides.size() - 1;
    if (qAbs(travel) > THRESH) {
        // The drag ends before the move starts, so one press changes the slide by one at most. A
        // press at 400 dragged to 340 travels 60 and goes to the next slide; at either end the
        // strip returns to where it was.
        EndDrag();
        if (travel > 0 && CURR_SLIDE < last)
            GoTo(CURR_SLIDE + 1);
        else if (travel < 0 && CURR_SLIDE > 0)
            GoTo(CURR_SLIDE - 1);
        else
            GoTo(CURR_SLIDE);
        return true;
    }
    // On slide 1 of three with m_W = 1000, a travel of 30 puts the strip at -1030; the limits
    // -2000 and 0 stop it at the outer slides.
    if (qAbs(travel) > kFollow)
        m_strip->setX(qBound(-last * m_W, -CURR_SLIDE * m_W - travel, 0.0));
    return false;
}

void ReadingsSlider::EndDrag()
{
    if (!m_dragStage)
        return;
    m_dragStage->removeEventListener(Stage::ENTER_FRAME, this, &ReadingsSlider::onFrame);
    m_dragStage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &ReadingsSlider::onMove);
    m_dragStage->removeEventListener(MouseEvent::MOUSE_UP, this, &ReadingsSlider::onRelease);
    m_dragStage->removeEventListener(Stage::MOUSE_LEAVE, this, &ReadingsSlider::onRelease);
    m_dragStage.clear();
}

void ReadingsSlider::GoTo(int n)
{
    // n is not clamped here; the callers pass an index in range.
    CURR_SLIDE = n;
    Tween::to(m_strip, "x", -n * m_W, kSlideMs);
}

void ReadingsSlider::onGetReport(Event &)
{
    if (CURR_SLIDE < 0 || CURR_SLIDE >= m_entries.size())
        return;
    SELECTED = m_entries.at(CURR_SLIDE).id;
    if (SELECTED == kTabletOnlyId)
        return;
    OpenReading(SELECTED);
}

void ReadingsSlider::OpenReading(int id)
{
    if (id < 1 || id > 19)
        return;
    QObject *mainInterface = GlobalVarContainer::MAIN_INTERFACE;
    if (!mainInterface) {
        DebugLog::write(QStringLiteral("Readings carousel: no main interface to open reading %1").arg(id));
        return;
    }
    // The call goes by name, so this code needs no type of the main interface. It runs before
    // invokeMethod returns, and a false result means no matching method could be called.
    if (!QMetaObject::invokeMethod(mainInterface, "OpenReading", Qt::DirectConnection, Q_ARG(int, id)))
        DebugLog::write(QStringLiteral("Readings carousel: the main interface cannot open reading %1").arg(id));
}

void ReadingsSlider::onClose(Event &)
{
    // Taking the listeners off first keeps a second tap from raising the event again; ShowSlide
    // puts them back. No member is touched after the event goes out.
    EndDrag();
    removeEventListener(MouseEvent::MOUSE_DOWN, this, &ReadingsSlider::onPress);
    if (m_close)
        m_close->removeEventListener(MouseEvent::CLICK, this, &ReadingsSlider::onClose);
    dispatchEvent(CV_Event(CV_Event::CLOSE_PAGE));
}
