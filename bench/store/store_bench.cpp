// Prints how long the chart picture saver takes for the fifteen pictures of a personality
// profile at a phone stage width (1080), and the saved-login store's time per operation on a
// real SQLite file. Each figure is the mean over the rounds given (default 5 / 200).
#include "CV_Event.h"
#include "DataManager.h"
#include "GlobalVarContainer.h"
#include "ImageSaver.h"
#include "MemoryKeyStore.h"
#include "Sprite.h"
#include "StartupDecisions.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs two measurements one after the other on the Qt event loop: the picture saver first, then
// the login store, whose end quits the application. Both are chains in which a finished operation
// raises an event and its listener starts the next. The objects those listeners use are therefore
// static or held by shared pointers, since the function that set them up has long returned. The
// storage directory has to be set in the environment before the loop starts.
constexpr qreal kStageWidth = 1080;

// A chart piece like the profile's: a coloured grid of value boxes with circles, at the stage
// width and the given height.
std::unique_ptr<Sprite> chartPiece(int index, qreal height)
{
    auto piece = std::make_unique<Sprite>();
    piece->graphics().beginFill(0xffffff, 0);
    piece->graphics().drawRect(0, 0, kStageWidth, height);
    const int columns = 12;
    const qreal cell = kStageWidth / columns;
    // A cell is 90 wide, so a height of 300 gives four rows, and the last box is cut to the 30
    // left, less the 8 of margin.
    for (int r = 0; r * cell < height; ++r) {
        for (int c = 0; c < columns; ++c) {
            auto *box = new Sprite;
            // The OR keeps every colour channel at 0x20 or more, so no box is black: index 1, row
            // 1, column 2 gives 150, or 0x96, and becomes 0x2020b6.
            box->graphics().beginFill(quint32((index * 40 + r * 70 + c * 20) & 0xffffff) | 0x202020);
            box->graphics().drawRoundRect(4, 4, cell - 8, qMin(cell, height - r * cell) - 8, 12);
            box->graphics().beginFill(0xffffff, 0.6);
            box->graphics().drawCircle(cell / 2, cell / 2, cell / 4);
            box->setPos(c * cell, r * cell);
            piece->addChild(box);
        }
    }
    return piece;
}

// Stands in for the start-up screens: a login or a welcome just calls ready. The EULA needs no
// answer here because benchStore() accepts it itself. ready must be set before the store can call
// it, since calling an empty std::function throws.
class NoDecisions : public StartupDecisions
{
public:
    std::function<void()> ready;
    void ShowEula() override {}
    void AutoLoginAccount(const SavedLoginRecord &) override { ready(); }
    void ShowWelcome() override { ready(); }
    void ShowStorageFailure(const QString &m) override { std::fprintf(stderr, "store failed: %s\n", qPrintable(m)); }
};

void benchPictures(int rounds, const std::function<void()> &done)
{
    static std::vector<std::unique_ptr<Sprite>> pieces;
    static QObject owner;
    pieces.clear();
    // Heights run from 300 to 900 in steps of 150, each used three times.
    for (int i = 0; i < 15; ++i)
        pieces.push_back(chartPiece(i, 300 + (i % 5) * 150));

    // Drawing and encoding alone (what runs inside SaveImage).
    QElapsedTimer clock;
    clock.start();
    qint64 bytes = 0;
    for (int r = 0; r < rounds; ++r)
        for (auto &p : pieces)
            bytes += ImageSaver::encodeJpeg(ImageSaver::drawPicture(p.get())).size();
    const double drawMs = clock.nsecsElapsed() / 1e6 / rounds;
    std::printf("pictures: draw + encode of the 15-picture set at %d wide: %.1f ms (%.1f ms per picture, %.0f KiB per set)\n",
                int(kStageWidth), drawMs, drawMs / 15, bytes / 1024.0 / rounds);

    // The whole chain as a reading runs it: save, wait for SAVE_COMPLETE, save the next.
    auto index = std::make_shared<int>(0);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    // Registered before the first save below, which sets the chain going. The index counts
    // finished saves over all rounds, so 5 rounds make 75; modulo 15 it picks the piece and its
    // file name, and later rounds use the same names again.
    ImageSaver::addEventListener(CV_Event::SAVE_COMPLETE, &owner, [=](Event &) {
        ++*index;
        if (*index < rounds * 15) {
            ImageSaver::SaveImage(pieces[*index % 15].get(), QStringLiteral("piece_%1.jpg").arg(*index % 15), 1);
            return;
        }
        ImageSaver::removeEventListener(CV_Event::SAVE_COMPLETE, &owner);
        const double setMs = started->nsecsElapsed() / 1e6 / rounds;
        std::printf("pictures: the 15-picture set saved to files, one after another: %.1f ms per set\n", setMs);
        done();
    });
    ImageSaver::SaveImage(pieces[0].get(), QStringLiteral("piece_0.jpg"), 1);
}

void benchStore(int rounds, const std::function<void()> &done)
{
    static MemoryKeyStore keys;
    static NoDecisions decisions;
    static std::unique_ptr<DataManager> store;
    static QObject owner;
    // The store is given plain pointers, so the decisions and keys have to outlive it.
    store = std::make_unique<DataManager>(&decisions, &keys);

    struct Step
    {
        const char *name;
        std::function<void(int)> run;
    };
    // The order matters. The first step saves the accounts user0, user1 and so on, which the later
    // steps name again, and removal comes last. LogoutAccount(true) ignores its number and runs
    // with the account the step before it left in the globals.
    auto steps = std::make_shared<std::vector<Step>>(std::vector<Step>{
        {"onSaveNewAccountToDB", [](int i) {
             store->onSaveNewAccountToDB(QStringLiteral("user%1@example.com").arg(i), QStringLiteral("pw-%1").arg(i),
                                         QString(), i % 2 == 0);
         }},
        {"onCheckForNewAccount (saved login)", [](int i) {
             GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("user%1@example.com").arg(i);
             GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("pw-%1").arg(i);
             store->onCheckForNewAccount(GlobalVarContainer::ACCOUNT_EMAIL, GlobalVarContainer::ACCOUNT_PASSWORD);
         }},
        {"LogoutAccount(false)", [](int i) {
             GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("user%1@example.com").arg(i);
             GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("pw-%1").arg(i);
             store->LogoutAccount(false);
         }},
        {"LogoutAccount(true)", [](int) { store->LogoutAccount(true); }},
        {"RemoveLoginEntry", [](int i) {
             GlobalVarContainer::ACCOUNT_EMAIL = QStringLiteral("user%1@example.com").arg(i);
             GlobalVarContainer::ACCOUNT_PASSWORD = QStringLiteral("pw-%1").arg(i);
             store->RemoveLoginEntry();
         }},
    });
    auto step = std::make_shared<size_t>(0);
    auto count = std::make_shared<int>(0);
    auto clock = std::make_shared<QElapsedTimer>();
    auto next = std::make_shared<std::function<void()>>();
    *next = [=] {
        // After the last round of a step its figure is printed, and the same call goes on to the
        // first operation of the next step. The count is raised before an operation runs, so an
        // event arriving during it already sees the new value.
        if (*count == rounds) {
            std::printf("store: %-36s %.3f ms per operation (%d rows)\n", (*steps)[*step].name,
                        clock->nsecsElapsed() / 1e6 / rounds, rounds);
            ++*step;
            *count = 0;
            if (*step == steps->size()) {
                store.reset();
                done();
                return;
            }
            clock->start();
        }
        (*steps)[*step].run((*count)++);
    };
    // Either event marks the end of an operation and starts the next one.
    for (const QString &type : {CV_Event::ACCOUNT_ADDED, CV_Event::ACCOUNT_UPDATED})
        store->addEventListener(type, &owner, [next](Event &) { (*next)(); }, type.toUtf8());

    auto installClock = std::make_shared<QElapsedTimer>();
    installClock->start();
    auto started = std::make_shared<bool>(false);
    // Only the first call counts. A later step may bring about another start-up decision, which
    // must not start a second chain beside the one driven by the account events.
    decisions.ready = [=] {
        if (*started)
            return;
        *started = true;
        std::printf("store: first-run install and start-up decision: %.1f ms\n", installClock->nsecsElapsed() / 1e6);
        // From the event loop, not from inside the decision call.
        QTimer::singleShot(0, &owner, [=] {
            clock->start();
            (*next)();
        });
    };
    // Comes last, when the listeners and ready are in place.
    store->EULA_Accepted();
}

} // namespace

int main(int argc, char **argv)
{
    // Allows a run without a display, yet keeps a platform the caller has chosen. It must precede
    // QApplication, which loads the platform plugin when constructed.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Line buffering shows each figure as soon as it is printed, even when the output goes to a
    // pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int pictureRounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const int storeRounds = argc > 2 ? qMax(1, atoi(argv[2])) : 200;
    // The directory is deleted with this object, so it has to live until exec() returns.
    QTemporaryDir storage;
    qputenv("CORVANE_STORAGE_DIR", storage.path().toUtf8());

    // Started from within the running loop, because a quit() before exec() would have no effect.
    QTimer::singleShot(0, &app, [&] {
        benchPictures(pictureRounds, [&] { benchStore(storeRounds, [&] { app.quit(); }); });
    });
    return app.exec();
}
