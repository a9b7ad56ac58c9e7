// The screen picker through the desktop's screenshot service: a fake portal (fake_portal) on a
// private session bus answers as the test tells it. Two monitors side by side, the second at
// scale 2 (the offscreen platform configured by the test's environment).
#include "app/capture/portalcapture.h"
#include "app/capture/portalscreenshot.h"
#include "app/pages/othercolours/othercolourspage.h"
#include "app/pages/othercolours/screenpicker.h"
#include "app/pages/othercolours/screenshotimage.h"
#include "fakedesktop.h"
#include "formfixture.h"

#include <QAction>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <optional>

namespace {

const QString kBusName = QStringLiteral("portal-test");
const QString kNoService =
    QStringLiteral("The screen could not be captured: this desktop offers no screenshot service.");

// A bus of the test's own that starts no service by itself, not even a portal installed on
// the machine: it has no service folders.
QString busConfig(const QString& socketFolder) {
    return QStringLiteral(
               "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
               "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
               "<busconfig><type>session</type><listen>unix:dir=%1</listen>"
               "<auth>EXTERNAL</auth><policy context=\"default\">"
               "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
               "<allow own=\"*\"/></policy></busconfig>\n")
        .arg(socketFolder);
}

ScreenPicker* pickerOf(FormFixture& f) {
    return f.form->otherColoursTab->picker;
}

bool backAfterCapture(FormFixture& f) {
    ScreenPicker* picker = pickerOf(f);
    return QTest::qWaitFor(
        [&] { return f.form->isVisible() && !picker->captureDelayTimer->isActive(); }, 10000);
}

} // namespace

class TestPortalCapture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void requestFollowsThePortalProtocol();
    void pictureOfTheChosenMonitor_data();
    void pictureOfTheChosenMonitor();
    void serviceFileOutsideTheTemporaryFoldersIsKept();
    void windowStaysHiddenUntilTheAnswer();
    void failures_data();
    void failures();
    void noAnswerInTime();
    void noPortalOnTheBus();
    void noSessionBus();
    void captureAtFirstShow();

private:
    // A capture through the fake portal, installed on the window's picker.
    PortalCapture* useFakePortal(FormFixture& f);
    QVariant control(const QString& method, const QVariantList& arguments = {});

    QTemporaryDir m_busFolder;
    QProcess m_bus;
    QProcess m_fake;
    std::optional<QDBusConnection> m_connection;
};

void TestPortalCapture::initTestCase() {
    const QList<QScreen*> screens = QGuiApplication::screens();
    QCOMPARE(screens.size(), 2);
    QCOMPARE(screens[0]->geometry(), fakedesktop::kFirst);
    QCOMPARE(screens[1]->geometry(), fakedesktop::kSecond);
    QCOMPARE(screens[1]->devicePixelRatio(), qreal(fakedesktop::kSecondRatio));

    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY(m_busFolder.isValid());
    QFile config(m_busFolder.filePath(QStringLiteral("bus.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write(busConfig(m_busFolder.path()).toUtf8());
    config.close();
    m_bus.start(daemon, {"--config-file=" + config.fileName(), "--print-address", "--nofork"});
    QVERIFY(m_bus.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(m_bus.canReadLine(), 10000);
    const QString address = QString::fromUtf8(m_bus.readLine()).trimmed();
    QVERIFY2(address.startsWith("unix:"), qPrintable(address));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DBUS_SESSION_BUS_ADDRESS", address);
    m_fake.setProcessEnvironment(environment);
    m_fake.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_fake.start(QStringLiteral(FAKE_PORTAL), {});
    QVERIFY(m_fake.waitForStarted());

    m_connection = QDBusConnection::connectToBus(address, kBusName);
    QVERIFY(m_connection->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(
        m_connection->interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value(),
        10000);
}

void TestPortalCapture::cleanupTestCase() {
    for (QProcess* process : {&m_fake, &m_bus}) {
        if (process->state() == QProcess::NotRunning)
            continue;
        process->terminate();
        if (!process->waitForFinished(5000))
            process->kill();
    }
    m_connection.reset();
    QDBusConnection::disconnectFromBus(kBusName);
}

void TestPortalCapture::init() {
    control("SetAnswer", {QStringLiteral("picture")});
}

QVariant TestPortalCapture::control(const QString& method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall("org.chromwick.FakePortal", "/control",
                                                       "org.chromwick.FakePortal", method);
    call.setArguments(arguments);
    const QDBusMessage reply = m_connection->call(call);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning() << "fake portal:" << method << reply.errorMessage();
        return {};
    }
    return reply.arguments().value(0);
}

PortalCapture* TestPortalCapture::useFakePortal(FormFixture& f) {
    auto* capture = new PortalCapture(*m_connection);
    pickerOf(f)->useDesktopCapture(capture);
    return capture;
}

// Screenshot(parent "", {handle_token, interactive: false}) from our own connection; the
// Response comes to the path made of our name and the token, where the client listens.
void TestPortalCapture::requestFollowsThePortalProtocol() {
    FormFixture f;
    useFakePortal(f);
    const int before = control("Requests").toInt();
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    QCOMPARE(control("Requests").toInt(), before + 1);
    QCOMPARE(control("LastSender").toString(), m_connection->baseService());
    const QVariantMap options = qdbus_cast<QVariantMap>(control("LastOptions"));
    QCOMPARE(options.value("interactive"), QVariant(false));
    const QString token = options.value("handle_token").toString();
    QVERIFY(!token.isEmpty());
    QVERIFY(QRegularExpression("^[A-Za-z0-9_]+$").match(token).hasMatch());
    QCOMPARE(PortalScreenshot::requestPath(":1.42", "t1"),
             QString("/org/freedesktop/portal/desktop/request/1_42/t1"));
}

void TestPortalCapture::pictureOfTheChosenMonitor_data() {
    QTest::addColumn<int>("monitor");
    QTest::newRow("Monitor 1, scale 1, enlarged in the desktop's picture") << 0;
    QTest::newRow("Monitor 2, scale 2") << 1;
}

// The monitor's own device pixels, one picture pixel each; the service's file is gone.
void TestPortalCapture::pictureOfTheChosenMonitor() {
    QFETCH(int, monitor);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    (monitor == 0 ? picker->firstMonitorAction : picker->secondMonitorAction)->trigger();
    picker->startCapture();
    QVERIFY(!f.form->isVisible());
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    const QImage expected = fakedesktop::monitorPicture(monitor);
    QCOMPARE(picker->screenshotImage->picture().size(), expected.size());
    QCOMPARE(picker->screenshotImage->picture(), expected);
    QVERIFY(picker->screenshotImage->isVisible());
    const QString file = control("LastFile").toString();
    QVERIFY(!file.isEmpty());
    QVERIFY2(!QFile::exists(file), qPrintable(file));
}

void TestPortalCapture::serviceFileOutsideTheTemporaryFoldersIsKept() {
    FormFixture f;
    PortalCapture* capture = useFakePortal(f);
    capture->deletableFolders.clear();
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    const QString file = control("LastFile").toString();
    QVERIFY2(QFile::exists(file), qPrintable(file));
    QFile::remove(file);
}

// The window stays hidden while the service holds its answer, and the event loop goes on.
void TestPortalCapture::windowStaysHiddenUntilTheAnswer() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    control("SetAnswer", {QStringLiteral("hold")});
    const int before = control("Requests").toInt();
    picker->startCapture();
    QTRY_COMPARE(control("Requests").toInt(), before + 1);
    QVERIFY(!picker->captureDelayTimer->isActive());
    int ticks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    QTRY_VERIFY(ticks >= 20); // the loop runs while the request is open
    QVERIFY(!f.form->isVisible());
    QVERIFY(picker->desktopCapture());
    control("Release");
    QVERIFY(backAfterCapture(f));
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(0));
    QVERIFY(f.seam.boxes.isEmpty());
}

void TestPortalCapture::failures_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("box"); // empty: no box
    QTest::newRow("the user said no (1)") << "refuse"
                                          << "";
    QTest::newRow("an error answer (2)")
        << "error"
        << "The screen could not be captured: the desktop's screenshot service reported an error.";
    QTest::newRow("a missing file")
        << "missing"
        << "The screen could not be captured: the screenshot file \"" +
               QDir::temp().filePath("fake-portal-no-such-file.png") + "\" does not exist.";
    QTest::newRow("an answer of another form")
        << "garbled"
        << "The screen could not be captured: the desktop's screenshot service gave an answer "
           "that could not be read.";
}

// The window comes back, the timer is off, the box tells (or not), the old picture stays.
void TestPortalCapture::failures() {
    QFETCH(QString, mode);
    QFETCH(QString, box);
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    useFakePortal(f);
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    const QImage first = picker->screenshotImage->picture();
    QVERIFY(!first.isNull());

    control("SetAnswer", {mode});
    picker->startCapture();
    QVERIFY(!f.form->isVisible());
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.texts(), box.isEmpty() ? QStringList() : QStringList{box});
    if (!box.isEmpty()) {
        QCOMPARE(f.seam.boxes[0].kind, UiSeam::BoxKind::Error);
        QCOMPARE(f.seam.boxes[0].caption, QString("Chromwick"));
    }
    QCOMPARE(picker->screenshotImage->picture(), first);
    QVERIFY(picker->screenshotImage->isVisible());
    QVERIFY(!picker->captureDelayTimer->isActive());
}

void TestPortalCapture::noAnswerInTime() {
    FormFixture f;
    ScreenPicker* picker = pickerOf(f);
    PortalCapture* capture = useFakePortal(f);
    QCOMPARE(capture->portal()->timeoutMs(), 30000);
    capture->portal()->setTimeoutMs(2000);
    control("SetAnswer", {QStringLiteral("never")});
    QElapsedTimer clock;
    clock.start();
    picker->startCapture();
    QVERIFY(backAfterCapture(f));
    QVERIFY(clock.elapsed() >= 2000);
    QCOMPARE(f.seam.texts(), QStringList{"The screen could not be captured: the desktop's "
                                         "screenshot service did not answer within 2 seconds."});
    QVERIFY(!picker->captureDelayTimer->isActive());
    QVERIFY(picker->screenshotImage->isHidden()); // no picture before, none now
}

void TestPortalCapture::noPortalOnTheBus() {
    control("Leave");
    QTRY_VERIFY(
        !m_connection->interface()->isServiceRegistered("org.freedesktop.portal.Desktop").value());
    FormFixture f;
    useFakePortal(f);
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    control("Return");
    QCOMPARE(f.seam.texts(), QStringList{kNoService});
}

// A bus that cannot be reached is a desktop without the service.
void TestPortalCapture::noSessionBus() {
    FormFixture f;
    pickerOf(f)->useDesktopCapture(new PortalCapture(QDBusConnection::connectToBus(
        "unix:path=" + m_busFolder.filePath("no-such-socket"), "no-bus")));
    pickerOf(f)->startCapture();
    QVERIFY(backAfterCapture(f));
    QCOMPARE(f.seam.texts(), QStringList{kNoService});
    QDBusConnection::disconnectFromBus("no-bus");
}

// "--capture=2": after the first show, monitor 2 is chosen and captured on the Other Colours
// page.
void TestPortalCapture::captureAtFirstShow() {
    FormFixture f(false);
    useFakePortal(f);
    f.form->setActivePageByCode(0);
    f.form->captureAtFirstShow(1);
    f.form->show();
    QTRY_VERIFY(!f.form->isVisible());
    QVERIFY(backAfterCapture(f));
    QVERIFY(f.seam.boxes.isEmpty());
    ScreenPicker* picker = pickerOf(f);
    QVERIFY(picker->secondMonitorAction->isChecked());
    QCOMPARE(f.form->captureMonitorIndex, 1);
    QCOMPARE(f.form->activePageIndex(), 2);
    QCOMPARE(picker->screenshotImage->picture(), fakedesktop::monitorPicture(1));
}

QTEST_MAIN(TestPortalCapture)
#include "test_portalcapture.moc"
