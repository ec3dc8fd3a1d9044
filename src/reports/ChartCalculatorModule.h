// The chart calculator screen (reading id 11): every number of the current person in one table,
// built when the screen is made and shown in its web view as a string. No request, no file.
// The opener adds it to the root; on CLOSE_MODULE it calls CloseWebview and removes it.
#pragma once

#include "Btn_CloseModule.h"
#include "Sprite.h"
#include "WebView.h"

#include <QPointer>

class Event;

class ChartCalculatorModule : public Sprite
{
    Q_OBJECT
public:
    // Lays out the screen on Profile_Module, builds the document for the current person and the
    // calendar year of the numerology clock, loads it, and reports "Chart Calculator".
    explicit ChartCalculatorModule(DisplayObject *parent = nullptr);
    ~ChartCalculatorModule() override;

    // Takes the web view off the stage and disposes of it; a second call does nothing.
    void CloseWebview();

    QString DocumentString;

    DisplayObject *header() const { return m_header; }
    Btn_CloseModule *btn_close() const { return m_btnClose; }
    WebView *htmlLoader() const { return m_htmlLoader; }

private:
    void Layout();
    void onStageResize(Event &event);
    void onCloseTap(Event &event);

    QPointer<DisplayObject> m_back;
    QPointer<DisplayObject> m_header;
    QPointer<Btn_CloseModule> m_btnClose;
    QPointer<WebView> m_htmlLoader;
    bool m_closed = false;
};
