// The frame that every reading screen shares: the background sized to the stage, the header bar
// scaled to the stage width with its title, tint and close button, the loading cover below the
// header with its texts centred, and the web view over the rest of the stage.
#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>
#include <functional>

class Btn_CloseModule;
class QObject;
class DisplayObject;
class ServiceRetryNotice;
class Sprite;
class TextField;
class WebView;

class ReadingScreenFrame
{
public:
    ReadingScreenFrame() = delete;

    static constexpr qreal kHeaderDesignWidth = 700;
    static constexpr qreal kTextDesignWidth = 600;
    static constexpr qreal kCloseScale = 1.4;
    static constexpr qreal kCloseTop = 15;
    static constexpr qreal kTitleX = 40;
    static constexpr qreal kCoverGap = 20;

    // The cover's message when a reading screen cannot reach the service.
    static inline const QString SERVICE_UNREACHABLE = QStringLiteral(
        "The Corvane service could not be reached. Please close this report and try again.");

    // The text field named `part` in `owner`; null when there is none.
    static TextField *Text(const DisplayObject *owner, const QString &part);
    // `screen`'s part named header; null for a null screen or one without a header.
    static DisplayObject *HeaderOf(const DisplayObject *screen);

    // Lays out `back` and `header` for the stage now; sets the title and tints the header's bar;
    // the close button, when given, goes at the header's right end, centred down the bar.
    static void LayoutHeader(DisplayObject *back, DisplayObject *header, DisplayObject *closeButton,
                             const QString &title, quint32 tint);
    // The same for `screen`'s parts `back` and `header`, with the title at x 40 in the ink that
    // reads best on `tint`; the close button is placed apart (PlaceClose).
    static void FitHeader(DisplayObject *screen, const QString &title, quint32 tint);
    // The ink (white or the dark ink) that reads best on a header of colour `tint`.
    static QColor InkOn(quint32 tint);
    // The close button, scaled 1.4, `fromRight` header units from the header's right end,
    // 15 units down.
    static void PlaceClose(DisplayObject *closeButton, qreal fromRight);
    // A new close button named btn_close in `screen`'s header (on the screen when it has none);
    // the screen arms it.
    static Btn_CloseModule *AddClose(DisplayObject *screen);
    // Moves `screen`'s desc_txt, showing `text`, into a new holder named desc_holder, which the
    // screen scales and places.
    static Sprite *HoldDescription(DisplayObject *screen, const QString &text);
    // The header's height on the stage (its bar times its scale; the document's top).
    static qreal HeaderHeight(const DisplayObject *header);

    // Places the cover below the header (20 units gap), sized to the rest of the stage, its
    // title, detail and progress texts scaled and centred.
    static void FitCover(Sprite *cover, const DisplayObject *header);
    // The loading cover below a header `headerHeight` tall with a gap of 20: its `back` as wide
    // as the stage and `backHeight` tall; its visible texts scaled by `textScale`, centred
    // across, the title 50 units above the middle of the back and the others 5 units apart
    // below it.
    static void FitCover(DisplayObject *cover, qreal headerHeight, qreal backHeight, qreal textScale);
    // Sets the cover's text `part` to the plain text `text`, without laying the cover out.
    static void SetCoverText(DisplayObject *cover, const QString &part, const QString &text);
    // Sets the cover's detail (plain text) or progress (HTML) and lays it out again.
    static void SetCoverDetail(Sprite *cover, const DisplayObject *header, const QString &text);
    static void SetCoverProgress(Sprite *cover, const DisplayObject *header, const QString &html);
    // For as long as `screen` lives, the detail line of its cover (`cover` gives it, null when
    // there is none) says that the service is being tried again while the client posts a
    // request again, and shows its own text again once an attempt is answered
    // (ServiceRetryNotice). `setDetail` is the screen's own way to write that line, as plain text.
    // The notice lives as long as the screen; steps made beside a request go through its step().
    static ServiceRetryNotice *NoticeRetries(QObject *screen, std::function<const DisplayObject *()> cover,
                              std::function<void(const QString &)> setDetail);
    // For as long as `screen` lives, each document `view` loads has the cover that fades over it
    // (`cover` gives it, null when there is none) drawn from kept pictures for the rest of its
    // fade: an opacity change then costs no drawing of every text and shape. Keeping them costs a
    // drawing of its own, which is why it waits for the load that shares this thread.
    static void CacheCoverOnLoad(QObject *screen, WebView *view, std::function<Sprite *()> cover);
    // Fades the cover out over one second (strong ease-out), then removes it from `owner` and
    // deletes it; nothing for a null cover.
    static void FadeOutCover(Sprite *owner, Sprite *cover);

    // Puts the web view on the stage over the area below the header, full width.
    static void PlaceWebView(WebView *view, const DisplayObject *header);
    // Detaches and disposes of the web view; nothing for a null or disposed one.
    static void DisposeWebView(WebView *view);
};
