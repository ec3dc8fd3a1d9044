/*
 * Loads one clip in the background through QSoundEffect and plays it on request. play() either
 * restarts a loaded clip or leaves a flag that onStatusChanged() acts on once loading ends; a
 * failure turns later calls into no-ops.
 */
#include "SoundPlayer.h"

#include "AppPaths.h"
#include "DebugLog.h"

#include <QFileInfo>
#include <QUrl>

QString SoundPlayer::assetPath(const QString &name)
{
    return AppPaths::applicationFile(QStringLiteral("sounds/") + name + QStringLiteral(".wav"));
}

SoundPlayer::SoundPlayer(const QString &name, QObject *parent)
    : QObject(parent), m_name(name)
{
    const QString path = assetPath(name);
    if (!QFileInfo::exists(path)) {
        DebugLog::write(QStringLiteral("Sound %1 not found at %2").arg(name, path));
        m_failed = true;
        return;
    }
    m_effect = new QSoundEffect(this);
    // Connected before setSource(), so a status change during that call is not missed.
    connect(m_effect, &QSoundEffect::statusChanged, this, &SoundPlayer::onStatusChanged);
    m_effect->setSource(QUrl::fromLocalFile(path));
}

bool SoundPlayer::isReady() const
{
    return m_effect && m_effect->status() == QSoundEffect::Ready;
}

void SoundPlayer::play()
{
    if (m_failed || !m_effect)
        return;
    // Counts requests, including those made while the clip still loads.
    ++m_plays;
    // Three calls during loading set one flag and give one sound.
    if (!isReady()) {
        // Still loading: play as soon as the clip is in.
        m_playWhenReady = true;
        return;
    }
    m_effect->stop();
    m_effect->play();
}

void SoundPlayer::onStatusChanged()
{
    switch (m_effect->status()) {
    case QSoundEffect::Ready:
        if (m_playWhenReady) {
            m_playWhenReady = false;
            m_effect->play();
        }
        break;
    case QSoundEffect::Error:
        DebugLog::write(QStringLiteral("Sound %1 could not be loaded from %2")
                            .arg(m_name, m_effect->source().toLocalFile()));
        m_failed = true;
        m_playWhenReady = false;
        break;
    default:
        break;
    }
}
