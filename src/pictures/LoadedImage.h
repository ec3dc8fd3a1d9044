// A display container that loads one picture (a path in the application folder, an absolute
// path, or a web address) and shows it, smoothed, as its only content. Each attempt has
// 6000 ms; after the fourth attempt that runs out of time it raises LOADER_TIMEOUT. Its events
// (LoadedImageEvent) bubble to the containers above it.
#pragma once

#include "Bitmap.h"
#include "DisplayObject.h"
#include "TimerSource.h"

#include <QPointer>
#include <QString>
#include <memory>

class QNetworkReply;

class LoadedImage : public DisplayObject
{
    Q_OBJECT
public:
    // Only stores the path; nothing is loaded before loadImage(). `flag` has no effect.
    explicit LoadedImage(const QString &path, bool flag = true, DisplayObject *parent = nullptr);
    ~LoadedImage() override;

    // Starts an attempt to load the stored path (abandoning one still running).
    void loadImage();
    // Removes the picture shown, stores the new path and starts an attempt. The attempts are
    // a budget for the life of the object: AbortCnt is not reset.
    void ReloadImage(const QString &path);

    QString path() const { return m_path; }
    // The picture shown, or null.
    Bitmap *picture() const { return m_picture; }

    // Percentage of the current attempt loaded so far (whole number).
    int Perc = 0;
    // Attempts that ran out of time, over the life of the object.
    int AbortCnt = 0;

    static constexpr int kAttemptMs = 6000;
    static constexpr int kMaxAttempts = 4;

    // Tests hand in a virtual clock; the source must outlive the object.
    void setTimerSource(TimerSource *source) { m_timers = source ? source : &TimerSource::real(); }

private:
    void closeChannel();
    void startLocal(quint64 attempt, const QString &file);
    void startWeb(quint64 attempt, const QUrl &url);
    void onLoaded(quint64 attempt, const QByteArray &bytes, const QString &from);
    void onAttemptTimedOut(quint64 attempt);
    void progress(qint64 loaded, qint64 total);

    QString m_path;
    QPointer<Bitmap> m_picture;
    TimerSource *m_timers;
    std::unique_ptr<TimerSource::Timer> m_attemptTimer;
    QPointer<QNetworkReply> m_reply;
    quint64 m_attempt = 0; // the running attempt; answers of older ones are ignored
};
