// The frame that the report screens share: the background sized to the stage, the header bar
// scaled to the stage width with its title, tint and close button at its right end, the loading
// cover below the header with its texts centred, and the web view over the rest of the stage.
#pragma once

#include <QString>
#include <QtGlobal>

class DisplayObject;
class Sprite;
class WebView;

class ReadingScreenFrame
{
public:
    ReadingScreenFrame() = delete;

    static constexpr qreal kHeaderDesignWidth = 700;
    static constexpr qreal kTextDesignWidth = 600;
    static constexpr qreal kCloseScale = 1.4;
    static constexpr qreal kCoverGap = 20;

    // Lays out `back` and `header` for the stage now; sets the title and tints the header's bar.
    static void LayoutHeader(DisplayObject *back, DisplayObject *header, DisplayObject *closeButton,
                             const QString &title, quint32 tint);
    // The header's height on the stage (the document's top).
    static qreal HeaderHeight(const DisplayObject *header);
    // Places the cover below the header (20 units gap), sized to the rest of the stage, its
    // title, detail and progress texts scaled and centred.
    static void FitCover(Sprite *cover, const DisplayObject *header);
    // Sets the cover's detail (plain text) or progress (HTML) and lays it out again.
    static void SetCoverDetail(Sprite *cover, const DisplayObject *header, const QString &text);
    static void SetCoverProgress(Sprite *cover, const DisplayObject *header, const QString &html);
    // Puts the web view on the stage over the area below the header, full width.
    static void PlaceWebView(WebView *view, const DisplayObject *header);
    // Detaches and disposes of the web view; nothing for a null or disposed one.
    static void DisposeWebView(WebView *view);
    // Fades the cover out over one second (strong ease-out), then removes it from `owner` and
    // deletes it; nothing for a null cover.
    static void FadeOutCover(Sprite *owner, Sprite *cover);
};
