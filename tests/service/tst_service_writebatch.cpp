// The service's writer on a real SQLite file: requests waiting together share one commit and
// are answered after it, a request's own transaction inside a batch is undone alone, and a batch
// that cannot commit runs its requests again one by one, each answered once.
#include "Database.h"
#include "WriteBatcher.h"

#include <QTemporaryDir>
#include <QtTest>

#include <condition_variable>
#include <mutex>
#include <vector>

class TestServiceWriteBatch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Database> m_db;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_answered;
    bool m_release = false;
    bool m_peekReady = false;
    bool m_peekDone = false;

    // Work that inserts `name`; its answer notes the name.
    WriteBatcher::Work insert(const std::string &name)
    {
        return [this, name]() -> WriteBatcher::Done {
            const bool ok = m_db->exec("INSERT INTO t (name) VALUES (?)", {name});
            return [this, name, ok] { answer(ok ? name : "failed " + name); };
        };
    }

    void answer(const std::string &what)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_answered.push_back(what);
        m_changed.notify_all();
    }

    // Holds the writer until release(), so the work posted meanwhile forms one batch.
    WriteBatcher::Work hold()
    {
        return [this]() -> WriteBatcher::Done {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_changed.wait(lock, [this] { return m_release; });
            return nullptr;
        };
    }

    void release()
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        m_release = true;
        m_changed.notify_all();
    }

    bool waitForAnswers(size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_answered.size() >= count; });
    }

    QStringList names()
    {
        QStringList out;
        for (const auto &row : m_db->query("SELECT name FROM t ORDER BY id").value_or(std::vector<Database::Row>{}))
            out << QString::fromStdString(row[0].value_or(""));
        return out;
    }

private slots:
    void init()
    {
        m_db = std::make_unique<Database>(m_dir.filePath("batch.db").toStdString());
        QVERIFY(m_db->ok());
        QVERIFY(m_db->script("DROP TABLE IF EXISTS t; CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT UNIQUE)"));
        m_answered.clear();
        m_release = m_peekReady = m_peekDone = false;
    }

    void waitingWritesShareACommitAndAreAnsweredOnce()
    {
        WriteBatcher writer(*m_db, 64);
        writer.post(hold());
        writer.post(insert("a"));
        writer.post([this]() -> WriteBatcher::Done {
            // Mid-batch: the test looks from its own connection.
            std::unique_lock<std::mutex> lock(m_mutex);
            m_peekReady = true;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return m_peekDone; });
            return nullptr;
        });
        writer.post(insert("a")); // refused by the table, answered as such, the rest unharmed
        writer.post([this]() -> WriteBatcher::Done {
            // A request's own transaction that it gives up is undone alone.
            Database::Transaction tx(*m_db);
            m_db->exec("INSERT INTO t (name) VALUES ('undone')");
            return [this, ok = tx.ok()] { answer(ok ? "gave up" : "no transaction"); };
        });
        writer.post([this]() -> WriteBatcher::Done {
            Database::Transaction tx(*m_db);
            const bool ok = m_db->exec("INSERT INTO t (name) VALUES ('kept')") && tx.commit();
            return [this, ok] { answer(ok ? "kept" : "failed kept"); };
        });
        writer.post(insert("b"));
        release();
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            QVERIFY(m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_peekReady; }));
            // "a" is written but not committed, and not answered before its commit.
            QVERIFY(m_answered.empty());
        }
        QCOMPARE(names(), QStringList());
        {
            std::lock_guard<std::mutex> guard(m_mutex);
            m_peekDone = true;
            m_changed.notify_all();
        }
        QVERIFY(waitForAnswers(5));
        writer.join();
        const std::vector<std::string> expected = {"a", "failed a", "gave up", "kept", "b"};
        QCOMPARE(m_answered, expected);
        QCOMPARE(names(), QStringList({"a", "kept", "b"}));
    }

    void aBatchThatCannotCommitRunsAgainOneByOne()
    {
        WriteBatcher writer(*m_db, 64);
        writer.post(hold());
        writer.post(insert("a"));
        writer.post([this]() -> WriteBatcher::Done {
            m_db->script("ROLLBACK"); // as an error that ends the whole transaction would
            return [this] { answer("ended"); };
        });
        writer.post(insert("c"));
        release();
        QVERIFY(waitForAnswers(3));
        writer.join();
        // Each answered once, from the runs one by one, and each write there once.
        const std::vector<std::string> expected = {"a", "ended", "c"};
        QCOMPARE(m_answered, expected);
        QCOMPARE(names(), QStringList({"a", "c"}));
    }
};

QTEST_GUILESS_MAIN(TestServiceWriteBatch)
#include "tst_service_writebatch.moc"
