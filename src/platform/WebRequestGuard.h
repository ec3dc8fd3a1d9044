// Refuses every request of a web view's document that the content policy does not allow:
// remote addresses and local files outside the storage folder.
#pragma once

#include <QWebEngineUrlRequestInterceptor>

class WebRequestGuard : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    explicit WebRequestGuard(QObject *parent = nullptr) : QWebEngineUrlRequestInterceptor(parent) {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

    int refusedCount() const { return m_refused; }

private:
    int m_refused = 0;
};
