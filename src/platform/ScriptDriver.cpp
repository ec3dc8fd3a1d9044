/*
 * Plays a script of one command per line against the stage and ends the application with the
 * outcome. load() splits the file, start() queues run(), and run() cuts each line into a command
 * word and its rest for runLine(), which reads the arguments and calls SceneInput or ScenePath.
 * The first failure ends the script: fail() stores the message with the line number and returns
 * false, so a command can end in "work || fail(...)". Commands wait in nested event loops, so the
 * application goes on living between and during lines.
 */
#include "ScriptDriver.h"

#include "SceneInput.h"
#include "ScenePath.h"
#include "DisplayObject.h"
#include "Stage.h"

#include <QCoreApplication>
#include <QFile>
#include <QPixmap>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

// Arguments split at any run of white space, so a part name with a space in it cannot be given to
// commands that count words.
QStringList words(const QString &rest)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return rest.split(space, Qt::SkipEmptyParts);
}

std::optional<int> wholeNumber(const QString &s)
{
    bool ok = false;
    const int n = s.toInt(&ok);
    // Zero is allowed. A negative number, one too large for an int or one with a unit, such as
    // "5s", gives nothing.
    return ok && n >= 0 ? std::optional<int>(n) : std::nullopt;
}

std::optional<qreal> realNumber(const QString &s)
{
    bool ok = false;
    const qreal n = s.toDouble(&ok);
    return ok && qIsFinite(n) ? std::optional<qreal>(n) : std::nullopt;
}

// A text argument: a "quoted" text, optionally followed by a time in ms, or else the rest of
// the line, whose last word is taken as the time when it is a number and `withMs` allows one.
bool textArgument(const QString &rest, bool withMs, QString *text, int *ms)
{
    QString after;
    if (rest.startsWith(QLatin1Char('"'))) {
        // The text ends at the next quote, so it cannot hold one itself. From "Log in" 500, with
        // the quotes, the text is Log in and 500 is left as the time.
        const int close = rest.indexOf(QLatin1Char('"'), 1);
        if (close < 0)
            return false;
        *text = rest.mid(1, close - 1);
        after = rest.mid(close + 1).trimmed();
    } else {
        *text = rest;
        const QStringList w = words(rest);
        // A lone number is the text, not a time. An unquoted Page 2 is read as the text Page and a
        // wait of 2 ms, so a text ending in a number needs quotes.
        if (withMs && w.size() > 1 && wholeNumber(w.last())) {
            after = w.last();
            *text = rest.left(rest.lastIndexOf(after)).trimmed();
        }
    }
    // No time given: `ms` keeps the value the caller put there.
    if (after.isEmpty())
        return !text->isEmpty();
    const std::optional<int> n = wholeNumber(after);
    // After a closing quote only a time may follow, and only for a command that takes one.
    if (!withMs || !n)
        return false;
    *ms = *n;
    return !text->isEmpty();
}

// A path and an optional time in ms.
bool pathArgument(const QString &rest, QString *path, int *ms)
{
    const QStringList w = words(rest);
    if (w.isEmpty() || w.size() > 2)
        return false;
    *path = w.first();
    // `ms` is written only when a time is given; otherwise the caller's default stands.
    if (w.size() == 2) {
        const std::optional<int> n = wholeNumber(w.at(1));
        if (!n)
            return false;
        *ms = *n;
    }
    return true;
}

QString quoted(const QString &s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

ScriptDriver::ScriptDriver(Stage *stage, QObject *parent) : QObject(parent), m_stage(stage) {}

bool ScriptDriver::load(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_error = QStringLiteral("cannot read the script %1: %2").arg(file, f.errorString());
        return false;
    }
    // Blank lines and comments stay in the list, so an index plus one is the line number in the
    // file.
    m_lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    return true;
}

void ScriptDriver::start()
{
    // Put off until the event loop runs, because QCoreApplication::exit() has no effect before
    // that. With `this` as context the call is dropped if the driver is destroyed first.
    QTimer::singleShot(0, this, [this] {
        const int status = run();
        if (status != 0)
            std::fprintf(stderr, "drive: %s\n", qPrintable(m_error));
        else
            std::printf("drive: done\n");
        std::fflush(stdout);
        QCoreApplication::exit(status);
    });
}

int ScriptDriver::run()
{
    m_error.clear();
    m_quit = false;
    // The counter is a member so that fail() can name the line. A quit command ends the loop after
    // its own line, with status 0.
    for (m_lineNumber = 1; m_lineNumber <= m_lines.size() && !m_quit; ++m_lineNumber) {
        const QString line = m_lines.at(m_lineNumber - 1).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Asked again before each command, since the one before ran the event loop, in which the
        // stage can go away.
        if (!m_stage) {
            fail(QStringLiteral("the stage is gone"));
            return 1;
        }
        std::printf("drive: %d: %s\n", m_lineNumber, qPrintable(line));
        // Flushed before the command runs, so the output names the line even if the command hangs.
        std::fflush(stdout);
        // The line is already trimmed, so a gap is never at its start. "swipe A/b -200 0" gives
        // the command "swipe" and the rest "A/b -200 0".
        const int gap = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString command = gap < 0 ? line : line.left(gap);
        const QString rest = gap < 0 ? QString() : line.mid(gap).trimmed();
        if (!runLine(command, rest)) {
            // A line that failed because the application is closing says so.
            if (!SceneInput::spin(0))
                m_error += QStringLiteral(" (the application quit)");
            return 1;
        }
    }
    return 0;
}

bool ScriptDriver::fail(const QString &message)
{
    m_error = QStringLiteral("line %1: %2").arg(m_lineNumber).arg(message);
    return false;
}

bool ScriptDriver::runLine(const QString &command, const QString &rest)
{
    Stage *stage = m_stage;
    // Stands for a wait whose line gives no time; the argument readers overwrite it only with a
    // number they accept.
    int ms = SceneInput::kDefaultWaitMs;
    QString arg;
    const QStringList w = words(rest);
    const QString usage = QStringLiteral("cannot read \"%1 %2\"").arg(command, rest);

    if (command == QLatin1String("tap") || command == QLatin1String("double-tap")) {
        if (w.size() != 1)
            return fail(usage);
        const bool ok = command == QLatin1String("tap") ? SceneInput::tap(stage, w.first())
                                                        : SceneInput::doubleTap(stage, w.first());
        return ok || fail(QStringLiteral("no visible part %1").arg(quoted(w.first())));
    }
    if (command == QLatin1String("tap-text")) {
        if (!textArgument(rest, false, &arg, &ms))
            return fail(usage);
        return SceneInput::tapText(stage, arg) || fail(QStringLiteral("no visible text %1").arg(quoted(arg)));
    }
    if (command == QLatin1String("swipe")) {
        // The word count is checked before at() is used, and a wrong count ends in the same
        // message as a bad number.
        const auto dx = w.size() == 3 ? realNumber(w.at(1)) : std::nullopt;
        const auto dy = w.size() == 3 ? realNumber(w.at(2)) : std::nullopt;
        if (!dx || !dy)
            return fail(usage);
        return SceneInput::swipe(stage, w.first(), *dx, *dy)
               || fail(QStringLiteral("no visible part %1").arg(quoted(w.first())));
    }
    if (command == QLatin1String("pinch")) {
        const auto scale = w.size() == 2 ? realNumber(w.at(1)) : std::nullopt;
        // Refused here because pinchAt() would do nothing for such a scale and the line would pass
        // as done.
        if (!scale || *scale <= 0)
            return fail(usage);
        return SceneInput::pinch(stage, w.first(), *scale)
               || fail(QStringLiteral("no visible part %1").arg(quoted(w.first())));
    }
    if (command == QLatin1String("type")) {
        if (!textArgument(rest, false, &arg, &ms))
            return fail(usage);
        // SceneInput::type() reports nothing back, so a missing focus has to be caught before the
        // keys are sent.
        if (!stage->focusObject())
            return fail(QStringLiteral("no field has the keyboard focus to type %1 into").arg(quoted(arg)));
        SceneInput::type(stage, arg);
        return true;
    }
    if (command == QLatin1String("key")) {
        if (w.size() != 1)
            return fail(usage);
        return SceneInput::key(stage, w.first())
               || fail(QStringLiteral("unknown key %1 (one of %2)")
                           .arg(quoted(w.first()), SceneInput::keyNames().join(QStringLiteral(", "))));
    }
    if (command == QLatin1String("wait-part") || command == QLatin1String("wait-gone")
        || command == QLatin1String("wait-still")) {
        // The three waits share one form, a path and an optional time, and differ only in what
        // they wait for.
        if (!pathArgument(rest, &arg, &ms))
            return fail(usage);
        if (command == QLatin1String("wait-part"))
            return SceneInput::waitForPart(stage, arg, ms)
                   || fail(QStringLiteral("part %1 did not show within %2 ms").arg(quoted(arg)).arg(ms));
        if (command == QLatin1String("wait-still"))
            return SceneInput::waitStill(stage, arg, ms)
                   || fail(QStringLiteral("part %1 did not show at rest within %2 ms").arg(quoted(arg)).arg(ms));
        return SceneInput::waitGone(stage, arg, ms)
               || fail(QStringLiteral("part %1 still shows after %2 ms").arg(quoted(arg)).arg(ms));
    }
    if (command == QLatin1String("wait-text")) {
        if (!textArgument(rest, true, &arg, &ms))
            return fail(usage);
        return SceneInput::waitForText(stage, arg, ms)
               || fail(QStringLiteral("no visible text containing %1 within %2 ms").arg(quoted(arg)).arg(ms));
    }
    if (command == QLatin1String("resize")) {
        const auto width = w.size() == 2 ? wholeNumber(w.at(0)) : std::nullopt;
        const auto height = w.size() == 2 ? wholeNumber(w.at(1)) : std::nullopt;
        if (!width || !height || *width == 0 || *height == 0)
            return fail(usage);
        stage->resize(*width, *height);
        // The new size can take effect later, or not at all if the window system or a size limit
        // refuses it, so the line passes only when the stage reports exactly this size within two
        // seconds.
        return SceneInput::waitFor([&] { return stage->stageWidth() == *width && stage->stageHeight() == *height; }, 2000)
               || fail(QStringLiteral("the window did not take the size %1 x %2").arg(*width).arg(*height));
    }
    if (command == QLatin1String("sleep")) {
        const auto n = w.size() == 1 ? wholeNumber(w.first()) : std::nullopt;
        if (!n)
            return fail(usage);
        // spin() is false only when the application quits during the sleep.
        return SceneInput::spin(*n) || fail(QStringLiteral("interrupted"));
    }
    if (command == QLatin1String("shot")) {
        if (rest.isEmpty())
            return fail(usage);
        // The whole rest of the line is the file name, so it may hold spaces. QPixmap picks the
        // picture format from its suffix.
        return stage->grab().save(rest) || fail(QStringLiteral("cannot write the picture %1").arg(rest));
    }
    if (command == QLatin1String("dump")) {
        if (rest.isEmpty())
            return fail(usage);
        return ScenePath::dumpToFile(stage, rest) || fail(QStringLiteral("cannot write the tree %1").arg(rest));
    }
    if (command == QLatin1String("dump-html")) {
        if (rest.isEmpty())
            return fail(usage);
        return dumpHtml(rest);
    }
    if (command == QLatin1String("quit")) {
        if (!rest.isEmpty())
            return fail(usage);
        // Only sets the flag: run() sees it after this line, leaves the remaining ones unread and
        // reports success.
        m_quit = true;
        return true;
    }
    return fail(QStringLiteral("unknown command %1").arg(quoted(command)));
}

bool ScriptDriver::dumpHtml(const QString &file)
{
    // The web view shown on top of the stage (the last one attached, when several are).
    QWebEngineView *shown = nullptr;
    for (QWebEngineView *v : m_stage->viewport()->findChildren<QWebEngineView *>()) {
        if (v->isVisible())
            shown = v;
    }
    if (!shown || !shown->page())
        return fail(QStringLiteral("no web view is open"));
    // The answer may come after we gave up waiting: it lands in storage of its own.
    auto html = std::make_shared<std::optional<QString>>();
    // The view can be destroyed while the event loop runs; the guard then turns null and ends the
    // wait early.
    QPointer<QWebEngineView> guard = shown;
    shown->page()->toHtml([html](const QString &document) { *html = document; });
    // The wait also succeeds when the view has gone, so the document is tested for once more
    // before it is read.
    if (!SceneInput::waitFor([&] { return html->has_value() || !guard; }) || !html->has_value())
        return fail(QStringLiteral("the web view did not give its document"));
    QSaveFile out(file);
    // The three steps run in order and the first failure stops them. Without commit() nothing
    // replaces an earlier file of that name.
    if (!out.open(QIODevice::WriteOnly) || out.write(html->value().toUtf8()) < 0 || !out.commit())
        return fail(QStringLiteral("cannot write the document %1").arg(file));
    return true;
}
