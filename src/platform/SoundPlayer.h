// A short sound clip from the application folder's sounds/ (a WAV file), loaded once and played
// on demand. A clip that cannot be loaded writes a debug-log line and plays nothing.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSoundEffect>

class SoundPlayer : public QObject
{
    Q_OBJECT
public:
    // `name` is the asset's name without extension, e.g. "Sfx_btn".
    explicit SoundPlayer(const QString &name, QObject *parent = nullptr);

    // Starts the clip from its beginning; a clip still playing starts again.
    void play();

    QString name() const { return m_name; }
    bool isReady() const;
    bool hasFailed() const { return m_failed; }
    int playCount() const { return m_plays; }
    QSoundEffect *effect() const { return m_effect; }

    static QString assetPath(const QString &name);

private:
    void onStatusChanged();

    QString m_name;
    QPointer<QSoundEffect> m_effect;
    bool m_failed = false;
    bool m_playWhenReady = false;
    int m_plays = 0;
};
