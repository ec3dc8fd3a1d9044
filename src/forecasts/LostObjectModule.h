// The lost-object finder (reading id 18): nine picks among the shuffling number squares; the sum
// of the picks selects a reading from the service, shown under the finder's chapter
// introduction in a web view that takes its rectangle one second after the document is loaded.
// Nothing is stored. The opener adds it to the root, and on CLOSE_MODULE calls CloseWebview
// and removes it.
#pragma once

#include "Btn_CloseModule.h"
#include "OneShotTimer.h"
#include "ReadingScreenFrame.h"
#include "Sprite.h"
#include "SquarePicker.h"
#include "WebView.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <memory>

class Event;
class User;

class LostObjectModule : public Sprite
{
    Q_OBJECT
public:
    explicit LostObjectModule(DisplayObject *parent = nullptr);
    ~LostObjectModule() override;

    // When a web view exists: takes it off the stage and disposes of it; otherwise nothing.
    void CloseWebview();

    static inline const QString DESCRIPTION = QStringLiteral(
        "Begin by randomly selecting one of the nine squares. Continue randomly selecting from the "
        "squares until the reading is generated.");
    static inline const QString &SERVICE_UNREACHABLE = ReadingScreenFrame::SERVICE_UNREACHABLE;

    QList<int> PickedArray;
    int cnt = 0;
    int sum = 0;
    QString IntroString;

    SquarePicker *picker() const { return m_picker; }
    WebView *webView() const { return m_webView; }
    bool documentShown() const { return m_shown; }

private:
    void SetupScreen();
    qreal DescBottom() const;
    void onPickingDone(Event &event);
    void onReadingLoaded(Event &event);
    void ShowDocument(const QString &reading);
    void PlaceWebView();
    void onStageResize(Event &event);
    void onCloseTap(Event &event);
    void Release();

    std::shared_ptr<User> m_user;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<Sprite> m_descHolder;
    QPointer<SquarePicker> m_picker;
    QPointer<WebView> m_webView;
    // Drives the one-second wait before the web view gets its rectangle.
    QPointer<OneShotTimer> m_reveal;
    bool m_closed = false;
    bool m_shown = false;
};
