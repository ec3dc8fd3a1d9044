// Runs a script of user actions on the live stage, one line at a time, as a person would:
// taps, typing, keys, swipes and pinches go in as input events (SceneInput), waits watch what
// the stage shows (ScenePath). Started by the application when CORVANE_DRIVE names a script;
// at its end the application quits with status 0. A line that fails (a part or text not
// there, a wait that runs out, a file that cannot be written) ends the run with status 1 and
// a message naming the line. Empty lines and lines starting with # are skipped.
//
//   tap PATH            tap-text TEXT        double-tap PATH       swipe PATH DX DY
//   pinch PATH SCALE    type TEXT            key NAME              resize W H
//   wait-part PATH [MS] wait-text TEXT [MS]  wait-gone PATH [MS]   sleep MS
//   wait-still PATH [MS] (shown, no fade or slide on it, its holders or its parts, and nothing
//                         moving frame by frame on the stage: no drag, no coasting list)
//   shot FILE.png       dump FILE.json       dump-html FILE        quit
//
// TEXT is the rest of the line, or a "quoted" text (then a wait's MS may follow it).
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Stage;

class ScriptDriver : public QObject
{
    Q_OBJECT
public:
    explicit ScriptDriver(Stage *stage, QObject *parent = nullptr);

    // Reads the script; false (see error()) when the file cannot be read.
    bool load(const QString &file);
    void setScript(const QStringList &lines) { m_lines = lines; }

    // Runs the script once control is back in the event loop, then ends the application with
    // the run's status.
    void start();
    // Runs every line now: 0 when all succeeded or `quit` was reached, 1 on the first failure.
    int run();
    // Why the run (or load) failed: "line N: ...".
    QString error() const { return m_error; }

private:
    // One line; false with m_error set when it failed.
    bool runLine(const QString &command, const QString &rest);
    bool fail(const QString &message);
    bool dumpHtml(const QString &file);

    QPointer<Stage> m_stage;
    QStringList m_lines;
    QString m_error;
    int m_lineNumber = 0;
    bool m_quit = false;
};
