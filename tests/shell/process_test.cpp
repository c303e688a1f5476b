// The program as a whole process: the second start hands over to the first, and the smoke run.
#include "shell/state_saver.h"

#include "model/game_state.h"
#include "storage/dialogs/local_socket.h"
#include "storage/settings_file.h"
#include "storage/tag_file.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

#include <csignal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using namespace corvane::shell;
using namespace corvane::model;
using namespace corvane::storage;

namespace {

const QString kProgram = QStringLiteral(CORVANE_BINARY_DIR "/bin/corvane");

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFileInfo::exists(kProgram));
        m_instance = QStringLiteral("corvane-test-") + QUuid::createUuid().toString(QUuid::Id128);
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("CORVANE_INSTANCE_NAME"), m_instance);
        // The single-instance socket goes into the user's runtime folder: a private one here.
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        m_env.insert(QStringLiteral("CORVANE_SYNC_DIR"), m_sync.path());
        // Keep the program's settings away from the user's.
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config.path());
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_config.path());
        // The sanitizers' leak report would change the exit status of a killed first copy.
        m_env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    }
    void TearDown() override {
        for (QProcess* p : m_started) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
    }
    QProcess* launch(const QStringList& args = {}) {
        auto* p = new QProcess;
        m_started.push_back(p);
        p->setProcessEnvironment(m_env);
        p->start(kProgram, args);
        return p;
    }
    QString statePath() const {
        return QDir(m_sync.path()).filePath(QStringLiteral("corvane.dat"));
    }
    // Correct answers to the first cell in the saved state file (-1: no file that reads).
    int savedAnswers() const {
        GameState gs;
        RunState rs;
        startupDefaults(gs, rs);
        if (!QFileInfo::exists(statePath()) || !readSettingsFile(statePath().toStdString(), gs).ok)
            return -1;
        return gs.cell_stats.correct(0);
    }
    // Waits until the program has printed `text` on stderr, keeping what it printed.
    bool waitForStderr(QProcess* p, const QByteArray& text, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (!m_stderr.contains(text) && clock.elapsed() < timeoutMs) {
            p->waitForReadyRead(100);
            m_stderr += p->readAllStandardError();
            if (p->state() == QProcess::NotRunning)
                break;
        }
        return m_stderr.contains(text);
    }
    QString socketPath() const { return QDir(m_runtime.path()).filePath(m_instance); }
    bool serverListening() const {
        int error = 0;
        return LocalConnection::connectTo(QFile::encodeName(socketPath()).toStdString(), 100, error)
            .valid();
    }

    QTemporaryDir m_sync;
    QTemporaryDir m_config;
    QTemporaryDir m_runtime;
    QString m_instance;
    QProcessEnvironment m_env;
    std::vector<QProcess*> m_started;
    QByteArray m_stderr;
};

} // namespace

TEST_F(ProgramTest, SecondStartHandsOverToTheFirstAndEnds) {
    QProcess* first = launch();
    ASSERT_TRUE(first->waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(serverListening(), 15000);

    QProcess* second = launch();
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(second->readAllStandardOutput().contains("already running"));
    EXPECT_EQ(first->state(), QProcess::Running) << "the first copy must stay";
}

TEST_F(ProgramTest, ASecondStartWithAFileHandsItOver) {
    QProcess* first = launch();
    ASSERT_TRUE(first->waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(serverListening(), 15000);

    const QString file = QDir(m_config.path()).filePath(QStringLiteral("tables.cvn"));
    QProcess* second = launch({file});
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitCode(), 0);
    EXPECT_TRUE(second->readAllStandardOutput().contains("to open " + file.toLocal8Bit()));
    EXPECT_EQ(first->state(), QProcess::Running);
}

// Something in the way of the socket, or a runtime folder that is not private, leaves no way to
// find or guard against another copy: the start says why and ends with a failure status.
TEST_F(ProgramTest, AStartThatCanNeitherHandOverNorListenSaysWhyAndFails) {
    m_env.insert(QStringLiteral("CORVANE_TEST_MESSAGES"), QStringLiteral("stderr"));
    {
        QFile inTheWay(socketPath());
        ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
        inTheWay.write("not a socket");
    }
    QProcess* blocked = launch();
    ASSERT_TRUE(blocked->waitForFinished(15000));
    EXPECT_EQ(blocked->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(blocked->exitCode(), 1);
    const QByteArray told = blocked->readAllStandardError();
    EXPECT_TRUE(told.contains("message: Corvane: ")) << told.toStdString();
    EXPECT_TRUE(told.contains(QFile::encodeName(socketPath()) + " is in the way"))
        << told.toStdString();
    QFile kept(socketPath());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("not a socket"));

#ifdef Q_OS_UNIX
    // A runtime folder of another user's: only root can make one here.
    if (::geteuid() == 0) {
        QTemporaryDir other;
        ASSERT_EQ(::chown(QFile::encodeName(other.path()).constData(), 65534, 65534), 0);
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), other.path());
        QProcess* refused = launch();
        ASSERT_TRUE(refused->waitForFinished(15000));
        EXPECT_EQ(refused->exitCode(), 1);
        EXPECT_TRUE(refused->readAllStandardError().contains("belongs to another user"));
        EXPECT_TRUE(QDir(other.path()).isEmpty());
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    }

    // The message waits for the user; a logout meanwhile still ends the start.
    m_env.remove(QStringLiteral("CORVANE_TEST_MESSAGES"));
    m_stderr.clear();
    QProcess* waiting = launch();
    ASSERT_TRUE(waitForStderr(waiting, "is in the way")) << m_stderr.toStdString();
    ::kill(static_cast<pid_t>(waiting->processId()), SIGTERM);
    ASSERT_TRUE(waiting->waitForFinished(15000));
    EXPECT_EQ(waiting->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(waiting->exitCode(), 1);
#endif
}

TEST_F(ProgramTest, TwoCopiesStartedTogetherLeaveOneRunning) {
    QProcess* a = launch();
    QProcess* b = launch();
    ASSERT_TRUE(a->waitForStarted(5000));
    ASSERT_TRUE(b->waitForStarted(5000));
    // One of them hands over to the other and ends with 0; the other stays.
    QTRY_VERIFY_WITH_TIMEOUT(
        a->state() == QProcess::NotRunning || b->state() == QProcess::NotRunning, 15000);
    QProcess* ended = a->state() == QProcess::NotRunning ? a : b;
    QProcess* running = ended == a ? b : a;
    EXPECT_EQ(ended->exitCode(), 0);
    EXPECT_TRUE(ended->readAllStandardOutput().contains("already running"));
    QTest::qWait(300);
    EXPECT_EQ(running->state(), QProcess::Running);
    EXPECT_TRUE(serverListening());
}

TEST_F(ProgramTest, HelpAndVersionPrintWithoutADisplay) {
    m_env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_env.remove(QStringLiteral("DISPLAY"));
    m_env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess* version = launch({QStringLiteral("--version")});
    ASSERT_TRUE(version->waitForFinished(15000));
    EXPECT_EQ(version->exitCode(), 0);
    EXPECT_TRUE(version->readAllStandardOutput().contains("Corvane 1.22"));
    QProcess* help = launch({QStringLiteral("--help")});
    ASSERT_TRUE(help->waitForFinished(15000));
    EXPECT_EQ(help->exitCode(), 0);
    EXPECT_TRUE(help->readAllStandardOutput().contains("--quit-when-shown"));
}

TEST_F(ProgramTest, QuitWhenShownEndsWithZeroAndWritesNothing) {
    QProcess* run = launch({QStringLiteral("--quit-when-shown")});
    ASSERT_TRUE(run->waitForFinished(30000));
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(run->exitCode(), 0) << run->readAllStandardError().toStdString();
    // The start-up benchmark's mark of the first frame.
    EXPECT_EQ(run->readAllStandardOutput(), "shown\n");
    EXPECT_FALSE(QFileInfo::exists(QDir(m_sync.path()).filePath(QStringLiteral("corvane.dat"))));
}

// A logout, a shutdown and Ctrl+C in the terminal end the program cleanly with the answers
// saved, long before the save-as-you-go delay would have written them.
TEST_F(ProgramTest, QuitSignalsSaveAndEndCleanly) {
    for (int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
        QFile::remove(statePath());
        m_stderr.clear();
        m_env.insert(QStringLiteral("CORVANE_TEST_ANSWERS"), QStringLiteral("5"));
        QProcess* run = launch();
        ASSERT_TRUE(waitForStderr(run, "answered 5")) << signalNumber << m_stderr.toStdString();
        ::kill(static_cast<pid_t>(run->processId()), signalNumber);
        ASSERT_TRUE(run->waitForFinished(15000)) << signalNumber;
        EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << signalNumber;
        EXPECT_EQ(run->exitCode(), 0) << signalNumber;
        EXPECT_EQ(savedAnswers(), 5) << signalNumber;
    }
}

// The Progress window comes from the program's module, which takes the rest from the program.
TEST_F(ProgramTest, TheProgressWindowLoadsFromItsModule) {
    m_env.insert(QStringLiteral("CORVANE_TEST_PROGRESS"), QStringLiteral("1"));
    QProcess* run = launch();
    ASSERT_TRUE(waitForStderr(run, "ProgressWindow")) << m_stderr.toStdString();
    EXPECT_TRUE(m_stderr.contains("corvane::progress::ProgressWindow")) << m_stderr.toStdString();
    ::kill(static_cast<pid_t>(run->processId()), SIGTERM);
    ASSERT_TRUE(run->waitForFinished(15000));
    EXPECT_EQ(run->exitCode(), 0);
}

// kill -9 gives no chance to save: what was answered more than the save delay ago is kept.
TEST_F(ProgramTest, AKillKeepsTheAnswersOfAllButTheLastSeconds) {
    m_env.insert(QStringLiteral("CORVANE_TEST_ANSWERS"), QStringLiteral("20"));
    QProcess* run = launch();
    ASSERT_TRUE(waitForStderr(run, "answered 20")) << m_stderr.toStdString();
    QTest::qWait(4500);
    run->kill();
    ASSERT_TRUE(run->waitForFinished(5000));
    EXPECT_EQ(savedAnswers(), 20);

    // The restart reads them and goes on counting from there.
    m_stderr.clear();
    m_env.insert(QStringLiteral("CORVANE_TEST_ANSWERS"), QStringLiteral("1"));
    QProcess* again = launch();
    ASSERT_TRUE(waitForStderr(again, "answered 1")) << m_stderr.toStdString();
    ::kill(static_cast<pid_t>(again->processId()), SIGTERM);
    ASSERT_TRUE(again->waitForFinished(15000));
    EXPECT_EQ(savedAnswers(), 21);
}

// A state file that does not read whole still holds what came after the damage: the first
// save keeps the file aside, byte for byte, and the player is told once where it is, however
// many saves follow.
TEST_F(ProgramTest, ADamagedStateFileIsKeptAsideAndToldOnce) {
    GameState gs;
    RunState rs;
    startupDefaults(gs, rs);
    gs.cell_stats.addIncorrect(200);
    std::string text = settingsFileText(gs, LineForm::Plain);
    text.replace(text.find("double_after_split:"), 19, "double_after_wplit:");
    const QByteArray damaged = QByteArray::fromStdString(text);
    {
        QFile file(statePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(damaged), damaged.size());
    }

    m_env.insert(QStringLiteral("CORVANE_TEST_MESSAGES"), QStringLiteral("stderr"));
    m_env.insert(QStringLiteral("CORVANE_TEST_ANSWERS"), QStringLiteral("3"));
    QProcess* run = launch();
    ASSERT_TRUE(waitForStderr(run, "answered 3")) << m_stderr.toStdString();
    // Past the answers' save delay, so the exit's save is a second one over the file.
    QTest::qWait(StateSaver::kAnswerDelayMs + 1000);
    ::kill(static_cast<pid_t>(run->processId()), SIGTERM);
    ASSERT_TRUE(run->waitForFinished(15000));
    m_stderr += run->readAllStandardError();
    EXPECT_EQ(run->exitCode(), 0);

    const QStringList kept =
        QDir(m_sync.path()).entryList({QStringLiteral("corvane.dat.damaged-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1) << m_stderr.toStdString();
    QFile copy(QDir(m_sync.path()).filePath(kept.front()));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll() == damaged);

    EXPECT_EQ(m_stderr.count("message: State file damaged"), 1) << m_stderr.toStdString();
    const QByteArray notice = m_stderr.mid(m_stderr.indexOf("message: State file damaged"));
    EXPECT_TRUE(notice.contains(kept.front().toUtf8())) << notice.toStdString();
    EXPECT_TRUE(notice.contains("double_after_wplit")) << notice.toStdString();
    // The saves went ahead: the file now reads whole, with the answers of this run.
    EXPECT_EQ(savedAnswers(), 3);
}

// Two copies on one state folder would save over each other: the second says so and ends, even
// under another instance name; the lock of a copy that was killed is taken over.
TEST_F(ProgramTest, OneCopyPerStateFolder) {
    m_env.insert(QStringLiteral("CORVANE_TEST_MESSAGES"), QStringLiteral("stderr"));
    QProcess* first = launch();
    ASSERT_TRUE(first->waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(serverListening(), 15000);
    ASSERT_TRUE(serverListening());

    m_env.insert(QStringLiteral("CORVANE_INSTANCE_NAME"), m_instance + QStringLiteral("-other"));
    QProcess* second = launch();
    ASSERT_TRUE(second->waitForFinished(15000));
    EXPECT_EQ(second->exitCode(), 1);
    EXPECT_TRUE(second->readAllStandardError().contains("already running on the state folder"));
    EXPECT_EQ(first->state(), QProcess::Running);

    first->kill();
    ASSERT_TRUE(first->waitForFinished(5000));
    QProcess* third = launch();
    ASSERT_TRUE(third->waitForStarted(5000));
    QTest::qWait(1500);
    EXPECT_EQ(third->state(), QProcess::Running) << third->readAllStandardError().toStdString();
}
