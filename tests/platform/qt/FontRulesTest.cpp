// The LED dots must not depend on a user's font configuration: the probe renders the same
// text under a clean and under hostile user configurations and must print the same dots.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const char* const kHeader = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                            "<fontconfig><match target=\"font\">";
const char* const kFooter = "</match></fontconfig>\n";

// Runs the probe with XDG_CONFIG_HOME at `configHome`; its standard output.
QByteArray probe(const QString& configHome, bool rules)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("FONTCONFIG_FILE"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(TVN_DOT_PROBE), rules ? QStringList() : QStringList{QStringLiteral("--no-rules")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// A user configuration holding the given edits for every font.
QString userConfig(const QTemporaryDir& root, const QString& name, const char* edits)
{
    const QString home = root.filePath(name);
    QDir().mkpath(home + QStringLiteral("/fontconfig"));
    QFile f(home + QStringLiteral("/fontconfig/fonts.conf"));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kHeader);
    f.write(edits);
    f.write(kFooter);
    return home;
}

} // namespace

TEST(FontRules, HostileUserFontConfigurationChangesNoDot)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString clean = root.filePath(QStringLiteral("clean"));
    QDir().mkpath(clean);
    const QByteArray expected = probe(clean, true);
    ASSERT_GT(expected.count('#'), 1000);

    const std::pair<const char*, const char*> hostile[] = {
        {"autohint", "<edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit>"},
        {"nohinting", "<edit name=\"hinting\" mode=\"assign\"><bool>false</bool></edit>"},
        {"hintslight", "<edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>"},
        {"embolden", "<edit name=\"embolden\" mode=\"assign\"><bool>true</bool></edit>"},
        {"antialias", "<edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>"
                      "<edit name=\"rgba\" mode=\"assign\"><const>rgb</const></edit>"},
        {"all", "<edit name=\"autohint\" mode=\"assign\"><bool>true</bool></edit>"
                "<edit name=\"hinting\" mode=\"assign\"><bool>false</bool></edit>"
                "<edit name=\"hintstyle\" mode=\"assign\"><const>hintslight</const></edit>"
                "<edit name=\"embolden\" mode=\"assign\"><bool>true</bool></edit>"
                "<edit name=\"antialias\" mode=\"assign\"><bool>true</bool></edit>"},
    };
    for (const auto& [name, edits] : hostile)
        EXPECT_EQ(probe(userConfig(root, QString::fromLatin1(name), edits), true), expected) << name;

    // The hostile configuration does change the dots of a program without the rules, so
    // the comparison above is a real one.
    const QString all = userConfig(root, QStringLiteral("all2"), hostile[5].second);
    EXPECT_NE(probe(all, false), expected);
}
