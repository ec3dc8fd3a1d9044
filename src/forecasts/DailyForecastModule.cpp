#include "DailyForecastModule.h"

#include "AppPaths.h"
#include "Bitmap.h"
#include "CV_Event.h"
#include "DatePicker.h"
#include "DebugLog.h"
#include "GlobalUtilities.h"
#include "GlobalVarContainer.h"
#include "LayoutAsset.h"
#include "LoadedImage.h"
#include "LoadedImageEvent.h"
#include "MouseEvent.h"
#include "PScroller.h"
#include "PersonalCycles.h"
#include "PhpUtility.h"
#include "PhpUtilityEvent.h"
#include "Stage.h"
#include "TextField.h"
#include "Tween.h"
#include "User.h"

#include <QtMath>

namespace {

const QString kNoEntry = QStringLiteral("No Entry Yet");
// The layout's design width: the header bar is scaled from it to the stage width.
constexpr qreal kDesignWidth = 600;
constexpr qreal kPickerScale = 1.4;
constexpr int kScrollMs = 600;

} // namespace

DailyForecastModule::DailyForecastModule(qreal height, DisplayObject *parent)
    : Sprite(parent), m_height(height)
{
    setObjectName(QStringLiteral("Daily_Forecast_Module"));
    LayoutAsset::build(this, QStringLiteral("Daily_Forecast_Module"));
    m_width = GlobalVarContainer::ScreenW;
    const qreal w = m_width;

    DisplayObject *back = part(QStringLiteral("back"));
    DisplayObject *line = part(QStringLiteral("line"));
    m_header = part(QStringLiteral("header"));
    m_icon = part(QStringLiteral("icon"));
    m_title = textPart(QStringLiteral("title_txt"));
    m_desc = textPart(QStringLiteral("desc_txt"));
    if (!back || !line || !m_header || !m_icon || !m_title || !m_desc) {
        DebugLog::write(QStringLiteral("DailyForecastModule: the layout lacks a part; nothing is shown"));
        return;
    }
    m_dateLine = m_header->textPart(QStringLiteral("number_txt"));
    m_calendarButton = m_header->part(QStringLiteral("btn_calendar"));

    back->setPos(0, 0);
    back->setWidth(w);
    back->setHeight(height);
    line->setWidth(w);
    line->setPos(0, height - line->height());

    m_header->setPos(0, 0);
    m_header->setScale(w / kDesignWidth);
    if (m_dateLine)
        m_dateLine->setText(QString());
    if (m_calendarButton) {
        m_calendarButton->setButtonMode(true);
        m_calendarButton->setMouseChildren(false);
        m_calendarButton->addEventListener(MouseEvent::CLICK, this, &DailyForecastModule::onCalendarTap);
    }

    m_contentTop = m_header->height() + 10;
    m_space = height - m_contentTop;
    // The scroll bar stands right of the text at the stage's right edge; the text is W - 60
    // wide unless the bar (drawn at the stage's scale) needs some of that room.
    m_scroller = new PScroller(qMax<qreal>(1, m_space - 10), this);
    const qreal scrollerX = qMin(20 + (w - 60) + 10, w - m_scroller->width());
    m_textWidth = qMin(w - 60, scrollerX - 20);
    const qreal textWidth = m_textWidth;

    // The content, bottom to top: a backplate that takes drags anywhere on it, the text, the
    // picture's holder and the title.
    m_content = new Sprite(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setPos(20, m_contentTop);
    m_backplate = new Sprite(m_content);
    m_backplate->setObjectName(QStringLiteral("backplate"));
    m_content->addChild(m_desc);
    m_content->addChild(m_icon);
    m_content->addChild(m_title);
    m_desc->setMouseEnabled(false);
    m_title->setMouseEnabled(false);
    m_icon->setMouseChildren(false);

    m_pictureSide = w / 5;
    m_icon->setPos(0, 0);
    m_iconSide = m_icon->localBounds().width();
    m_icon->setScale(m_pictureSide / m_iconSide);
    // Until a picture has been shown, the title and the text stand a little further in.
    m_title->setPos(0.22 * w, 0);
    m_title->setWidth(textWidth - 0.2 * w);
    m_desc->setPos(0, 0.21 * w);
    m_desc->setWidth(textWidth);
    m_title->setHtmlText(QString());
    m_desc->setHtmlText(QString());

    m_mask = new Sprite(this);
    m_mask->setObjectName(QStringLiteral("content_mask"));
    m_mask->graphics().beginFill(0x000000);
    m_mask->graphics().drawRect(0, 0, textWidth + 10, qMax<qreal>(1, m_space - 4));
    m_mask->graphics().endFill();
    m_mask->setPos(20, m_contentTop);
    m_content->setMask(m_mask);

    m_scroller->setPos(scrollerX, m_contentTop);
    m_scroller->setVisible(false);
    m_scroller->addEventListener(CV_Event::GET_SCROLL, this, &DailyForecastModule::onGetScroll);

    m_content->addEventListener(MouseEvent::MOUSE_DOWN, this, &DailyForecastModule::onContentDown);
    m_content->addEventListener(MouseEvent::ROLL_OVER, this, &DailyForecastModule::onContentOver);
    m_content->addEventListener(MouseEvent::ROLL_OUT, this, &DailyForecastModule::onContentOut);

    m_picker = new DatePicker(true);
    m_pickerHolder = new Sprite();
    m_pickerHolder->setObjectName(QStringLiteral("picker_holder"));
    m_pickerHolder->QObject::setParent(this); // owned while it is off the display list
    m_pickerHolder->addChild(m_picker);

    // The scroll bar, and the header bar with the calendar it opens, stay above the content.
    bringToTop(m_scroller);
    bringToTop(m_header);
}

DailyForecastModule::~DailyForecastModule()
{
    stopTouchScroll();
}

QString DailyForecastModule::PicturePath(double personalMonth, int dayOfMonth)
{
    return AppPaths::dataPath(QStringLiteral("images/forecast_img/%1-%2.jpg")
                                  .arg(QString::number(personalMonth), QString::number(dayOfMonth)));
}

void DailyForecastModule::GetDailyForecast()
{
    User *user = GlobalVarContainer::USER.get();
    if (!user || !m_content) {
        DebugLog::write(QStringLiteral("DailyForecastModule: no current person or no layout; no forecast"));
        return;
    }
    const PersonalCycles cycles;
    cycles.StoreTodaysCycles(*user);
    m_todayPending = true;
    loadPicture(PicturePath(user->PERSONAL_MONTH_VALUE, cycles.Today().value(1)));
}

void DailyForecastModule::loadPicture(const QString &path)
{
    if (!m_icon)
        return;
    if (!m_loader) {
        m_loader = new LoadedImage(path, true, m_icon);
        m_loader->setObjectName(QStringLiteral("forecast_picture"));
        if (m_timers)
            m_loader->setTimerSource(m_timers);
        m_loader->addEventListener(LoadedImageEvent::LOADED_IMAGE_COMPLETE, this, &DailyForecastModule::onImageLoaded);
        m_loader->addEventListener(LoadedImageEvent::LOADER_TIMEOUT, this, &DailyForecastModule::onImageTimeout);
        m_loader->loadImage();
    } else {
        m_loader->ReloadImage(path);
    }
}

void DailyForecastModule::onImageLoaded(Event &)
{
    placePicture();
    if (m_todayPending) {
        m_todayPending = false;
        ChangeDate(PersonalCycles().Today());
    }
}

void DailyForecastModule::onImageTimeout(Event &)
{
    DebugLog::write(QStringLiteral("DailyForecastModule: the picture %1 could not be loaded; the text is shown without it")
                        .arg(m_loader ? m_loader->path() : QString()));
    // Today's text needs nothing from the picture: it is requested all the same, so the
    // forecast is shown and the header menu unlocks.
    if (m_todayPending) {
        m_todayPending = false;
        ChangeDate(PersonalCycles().Today());
    }
}

void DailyForecastModule::placePicture()
{
    Bitmap *picture = m_loader ? m_loader->picture() : nullptr;
    if (!picture || !m_icon)
        return;
    // The picture covers the holder's own square, whatever its pixel size.
    const QRectF own = picture->localBounds();
    if (own.width() > 0 && own.height() > 0) {
        m_loader->setScaleX(m_iconSide / own.width());
        m_loader->setScaleY(m_iconSide / own.height());
    }
    m_loader->setPos(0, 0);
    m_pictureShown = true;
    layoutContent();
}

void DailyForecastModule::ChangeDate(const QList<int> &date)
{
    if (date.size() != 3 || !m_dateLine || !m_content)
        return;
    const int month = date.at(0);
    if (month < 1 || month > 12)
        return;
    m_dateLine->setText(QStringLiteral("%1 %2, %3")
                            .arg(GlobalUtilities::monthNamesArray.at(month - 1))
                            .arg(date.at(1))
                            .arg(date.at(2)));
    if (m_requestOut) {
        // One request at a time: this date goes out when the reply in flight is in, and that
        // reply (of an earlier date) is dropped.
        m_waitingDate = date;
        return;
    }
    sendRequest(date);
}

void DailyForecastModule::sendRequest(const QList<int> &date)
{
    User *user = GlobalVarContainer::USER.get();
    if (!user)
        return;
    const PersonalCycles::DateCycles cycles = PersonalCycles::CyclesForDate(*user, date);
    m_requestOut = true;
    PhpUtility::addEventListener(PhpUtilityEvent::PXML_LOADED, this, &DailyForecastModule::onForecastLoaded);
    PhpUtility::GetForecasts(date.at(0), date.at(1), cycles.personalDay);
}

void DailyForecastModule::onForecastLoaded(Event &)
{
    PhpUtility::removeEventListener(PhpUtilityEvent::PXML_LOADED, this, &DailyForecastModule::onForecastLoaded);
    m_requestOut = false;
    if (m_waitingDate) {
        const QList<int> next = *m_waitingDate;
        m_waitingDate.reset();
        sendRequest(next);
        return;
    }
    if (PhpUtility::myXML.transportFailed()) {
        // Not an empty forecast: the service was not reached. Nothing changes on screen.
        DebugLog::write(QStringLiteral("DailyForecastModule: the forecast request failed; nothing is shown"));
        return;
    }
    const QList<QDomElement> items = PhpUtility::myXML.items();
    if (items.isEmpty()) {
        showForecast(kNoEntry, kNoEntry);
        return;
    }
    showForecast(PhpUtility::myXML.firstItemText(QStringLiteral("title")),
                 PhpUtility::myXML.firstItemText(QStringLiteral("desc")));
}

void DailyForecastModule::showForecast(const QString &title, const QString &text)
{
    const QString caps = title.toUpper();
    QString body = GlobalUtilities::strReplace(text, QStringLiteral("\r"), QStringLiteral("<br/>"));
    User *user = GlobalVarContainer::USER.get();
    body = GlobalUtilities::strReplace(body, QStringLiteral("~first~"), user ? user->GetProfileName() : QString());
    m_content->setCacheMode(QGraphicsItem::NoCache);
    if (GlobalVarContainer::LARGE_SCREEN) {
        m_title->setHtmlText(QStringLiteral("<font size='64px'>") + caps + QStringLiteral("</font>"));
        m_desc->setHtmlText(QStringLiteral("<font size='56px'>") + body + QStringLiteral("</font><br/><br/>"));
    } else {
        m_title->setHtmlText(caps);
        m_desc->setHtmlText(body + QStringLiteral("<br/><br/>"));
    }
    layoutContent();
    // The content is drawn once into a cached picture and scrolled as such.
    m_content->setCacheMode(QGraphicsItem::DeviceCoordinateCache);

    GlobalVarContainer::INIT_LOADED = true;
    dispatchEvent(CV_Event(CV_Event::MODULE_LOADED));
}

void DailyForecastModule::layoutContent()
{
    const qreal w = m_width;
    // Once a picture has been shown, its square keeps its place while the next one loads.
    const bool picture = m_pictureShown;
    if (picture) {
        m_title->setPos(m_pictureSide + 20, 0);
        m_title->setWidth(m_textWidth - m_pictureSide);
    }
    // The text starts below the picture, and below a title that runs longer than the picture.
    const qreal pictureBottom = picture ? m_pictureSide + 20 : 0.21 * w;
    const qreal titleBottom = m_title->text().isEmpty() ? 0 : m_title->y() + m_title->height() + 12;
    m_desc->setY(qMax(pictureBottom, titleBottom));

    m_backplate->graphics().clear();
    const qreal contentW = qMax(m_textWidth, m_desc->x() + m_desc->width());
    const qreal contentH = qMax(m_desc->y() + m_desc->height(), m_icon->y() + m_icon->height());
    m_backplate->graphics().beginFill(0xFFFFFF, 0);
    m_backplate->graphics().drawRect(0, 0, contentW, contentH);
    m_backplate->graphics().endFill();

    Tween::killTweensOf(m_content, "y");
    m_content->setY(m_contentTop);
    m_scroller->SetScroll(contentH - m_space);
    m_scroller->setVisible(contentH >= m_space);
}

void DailyForecastModule::onGetScroll(Event &)
{
    Tween::to(m_content, "y", m_contentTop - m_scroller->ScrollAmnt, kScrollMs);
}

void DailyForecastModule::onContentDown(Event &event)
{
    auto &mouse = static_cast<MouseEvent &>(event);
    Stage *s = stage();
    if (!s || !m_scroller->isVisible())
        return;
    m_touchStartY = mouse.stageY;
    m_touching = true;
    s->addEventListener(MouseEvent::MOUSE_MOVE, this, &DailyForecastModule::onContentMove);
    s->addEventListener(MouseEvent::MOUSE_UP, this, &DailyForecastModule::onContentUp);
    s->addEventListener(Stage::MOUSE_LEAVE, this, &DailyForecastModule::onContentUp);
    m_scroller->StartTouchScroll();
}

void DailyForecastModule::onContentMove(Event &event)
{
    if (!m_touching)
        return;
    m_scroller->onTouchScroll(static_cast<MouseEvent &>(event).stageY - m_touchStartY);
}

void DailyForecastModule::onContentUp(Event &)
{
    stopTouchScroll();
}

void DailyForecastModule::onContentOver(Event &)
{
    // The mouse wheel scrolls the text while the pointer is over it.
    m_scroller->ACTIVE = true;
}

void DailyForecastModule::onContentOut(Event &)
{
    m_scroller->ACTIVE = false;
    stopTouchScroll();
}

void DailyForecastModule::stopTouchScroll()
{
    if (!m_touching)
        return;
    m_touching = false;
    if (Stage *s = stage()) {
        s->removeEventListener(MouseEvent::MOUSE_MOVE, this, &DailyForecastModule::onContentMove);
        s->removeEventListener(MouseEvent::MOUSE_UP, this, &DailyForecastModule::onContentUp);
        s->removeEventListener(Stage::MOUSE_LEAVE, this, &DailyForecastModule::onContentUp);
    }
    if (m_scroller)
        m_scroller->StopTouchScroll();
}

void DailyForecastModule::onCalendarTap(Event &)
{
    if (m_calendarOpen)
        closeCalendar();
    else
        openCalendar();
}

void DailyForecastModule::openCalendar()
{
    if (!m_calendarButton || !m_picker)
        return;
    // The calendar hangs from the header bar, 1.4 times its own size, unless that would run
    // past the bottom of the module (a short landscape window): then as large as fits.
    const qreal headerScale = m_header->scale();
    const qreal top = m_calendarButton->y() + 30;
    const qreal room = (m_height - 10) / headerScale - top;
    const qreal across = m_calendarButton->x() - 10;
    const qreal scale = qMin(kPickerScale, qMin(room / DatePicker::PANEL_HEIGHT, across / DatePicker::PANEL_WIDTH));
    m_pickerHolder->setScale(scale);
    m_pickerHolder->setPos(m_calendarButton->x() - DatePicker::PANEL_WIDTH * scale, top);
    m_picker->addEventListener(DatePicker::SELECT, this, &DailyForecastModule::onDateSelected);
    m_header->addChild(m_pickerHolder);
    m_calendarOpen = true;
}

void DailyForecastModule::closeCalendar()
{
    if (!m_calendarOpen)
        return;
    m_calendarOpen = false;
    if (m_picker)
        m_picker->removeEventListener(DatePicker::SELECT, this, &DailyForecastModule::onDateSelected);
    m_header->removeChild(m_pickerHolder);
    m_pickerHolder->QObject::setParent(this);
}

void DailyForecastModule::onDateSelected(Event &)
{
    const QList<int> date = PersonalCycles::DateOf(m_picker->selectDate);
    closeCalendar();
    User *user = GlobalVarContainer::USER.get();
    if (date.isEmpty() || !user)
        return;
    // Today's text, if it still waits for today's picture, is no longer wanted.
    m_todayPending = false;
    ChangeDate(date);
    const PersonalCycles::DateCycles cycles = PersonalCycles::CyclesForDate(*user, date);
    loadPicture(PicturePath(cycles.personalMonth, date.at(1)));
}
