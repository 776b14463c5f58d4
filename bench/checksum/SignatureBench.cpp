// Signing and verifying a 10 MB XML text, against bare MD5 of the same bytes; and checking the
// signature of a 2 KB text, as a reader checks each file it reads, with the suite's built-in key
// and with a key file named by the suite's settings file (the key is found for every check); and
// the signature status of a folder of 200 such files, as the validator's list takes it, with the
// key found for every file against the key read once for the list.
// The target ratios are stated in bench/README.md.

#include "bench/support/BenchRun.h"

#include "checksum/crypto/CipherKey.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "checksum/validator/ChecksumStatus.h"
#include "core/procevent/CProcEvent.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

namespace
{
const QString& Document()
{
    static const QString text = [] {
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<AssayParameterSet Type=\"Object\" Class =\"AssayParameterSet\">\n");
        int i = 0;
        while (xml.size() < 10 * 1024 * 1024) {
            xml += QStringLiteral(
                       " <Entry Type=\"Object\" Class =\"Entry\">\n  <Name Type=\"String\">Sample %1 µl</Name>\n"
                       "  <Volume Type=\"CVolume\">%2.5</Volume>\n </Entry>\n")
                       .arg(i)
                       .arg(i % 997);
            ++i;
        }
        xml += QStringLiteral("</AssayParameterSet>\n");
        return xml;
    }();
    return text;
}

const QString& SignedDocument()
{
    static const QString text = [] {
        QString signedText = Document();
        CProcEvent event;
        CXMLChecksumSignature().Sign(event, signedText);
        return signedText;
    }();
    return text;
}

void BM_Md5OfTheBytes(benchmark::State& state)
{
    const QByteArray bytes = Document().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Md5OfTheBytes)->Unit(benchmark::kMillisecond);

void BM_Verify(benchmark::State& state)
{
    const QString& text = SignedDocument();
    CXMLChecksumSignature tool;
    for (auto _ : state) {
        CProcEvent event;
        if (!tool.Verify(event, text))
            state.SkipWithError("signature does not verify");
    }
    state.SetBytesProcessed(state.iterations() * Document().toUtf8().size());
}
BENCHMARK(BM_Verify)->Unit(benchmark::kMillisecond);

void BM_Sign(benchmark::State& state)
{
    const QString& text = SignedDocument();
    CXMLChecksumSignature tool;
    for (auto _ : state) {
        QString copy = text;
        CProcEvent event;
        tool.Sign(event, copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * Document().toUtf8().size());
}
BENCHMARK(BM_Sign)->Unit(benchmark::kMillisecond);

// The suite's system-scope settings in a folder of the benchmark's own, as deep below "/" as the
// system's own (/etc/xdg): none at all (the built-in key), or a settings file naming a key file
// beside them. What was set before comes back at the end.
class CSuiteSettings
{
public:
    explicit CSuiteSettings(bool withKeyFile)
        : m_previousDir(qgetenv(kSystemDirVariable)), m_previousKey(qgetenv(CipherKey::ENV_KEY_FILE))
    {
        qunsetenv(CipherKey::ENV_KEY_FILE);
        const QString system = m_dir.path();
        const QString folder = system + QLatin1Char('/') + QLatin1String(CipherKey::SETTINGS_ORGANISATION);
        m_ready = m_dir.isValid() && QDir().mkpath(folder);
        if (withKeyFile) {
            const QString keyFile = m_dir.filePath(QStringLiteral("suite.key"));
            m_ready = m_ready && Write(keyFile, "000102030405060708090a0b0c0d0e0f\n")
                      && Write(folder + QLatin1Char('/') + QLatin1String(CipherKey::SETTINGS_APPLICATION)
                                   + QStringLiteral(".conf"),
                               "[Security]\nKeyFile=" + QFile::encodeName(keyFile) + '\n');
        }
        qputenv(kSystemDirVariable, QFile::encodeName(system));
    }
    ~CSuiteSettings()
    {
        Restore(kSystemDirVariable, m_previousDir);
        Restore(CipherKey::ENV_KEY_FILE, m_previousKey);
    }
    CSuiteSettings(const CSuiteSettings&) = delete;
    CSuiteSettings& operator=(const CSuiteSettings&) = delete;

    bool IsReady() const { return m_ready; }

private:
    static constexpr const char* kSystemDirVariable = "DS_SYSTEM_SETTINGS_DIR";

    static bool Write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    }
    static void Restore(const char* name, const QByteArray& value)
    {
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QTemporaryDir m_dir{QStringLiteral("/tmp/checksum_bench-XXXXXX")};
    QByteArray m_previousDir;
    QByteArray m_previousKey;
    bool m_ready = false;
};

// A definition file of about 2 KB.
QString SmallDocument()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<AssayParameterSet Type=\"Object\" Class =\"AssayParameterSet\">\n");
    for (int i = 0; xml.size() < 2000; ++i)
        xml += QStringLiteral(" <Entry Type=\"Object\"><Name Type=\"String\">Sample %1</Name></Entry>\n").arg(i);
    return xml + QStringLiteral("</AssayParameterSet>\n");
}

// One signature check of the 2 KB text per round, each finding the key in effect anew.
void VerifySmallText(benchmark::State& state, bool withKeyFile)
{
    const CSuiteSettings settings(withKeyFile);
    QString text = SmallDocument();
    CXMLChecksumSignature tool;
    CProcEvent signing;
    if (!settings.IsReady() || !tool.Sign(signing, text)) {
        state.SkipWithError("the settings or the signed text cannot be made");
        return;
    }
    for (auto _ : state) {
        CProcEvent event;
        if (!tool.Verify(event, text))
            state.SkipWithError("signature does not verify");
    }
}

void BM_VerifySmallText(benchmark::State& state)
{
    VerifySmallText(state, false);
}
BENCHMARK(BM_VerifySmallText)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));

void BM_VerifySmallTextWithKeyFile(benchmark::State& state)
{
    VerifySmallText(state, true);
}
BENCHMARK(BM_VerifySmallTextWithKeyFile)->Unit(benchmark::kMicrosecond)->MinTime(BenchMinTime(1.0));

// The signature status of a folder of 200 signed 2 KB files, one file after the other as the
// validator's list and the transfer window's status column check them (CheckSignature), with the
// key found for every file (range 0 = 0) or read once for the folder (a key scope over the list);
// range 1 = 1 with the suite's settings file naming a key file.
void BM_FolderSignatureStatus(benchmark::State& state)
{
    constexpr int kFiles = 200;
    const CSuiteSettings settings(state.range(1) != 0);
    const QTemporaryDir folder(QStringLiteral("/tmp/checksum_bench-XXXXXX"));
    QString text = SmallDocument();
    CProcEvent signing;
    bool ready = settings.IsReady() && folder.isValid() && CXMLChecksumSignature().Sign(signing, text);
    QStringList paths;
    for (int i = 0; ready && i < kFiles; ++i) {
        paths << folder.filePath(QStringLiteral("file%1.xml").arg(i, 3, 10, QLatin1Char('0')));
        QFile file(paths.back());
        const QByteArray bytes = text.toUtf8();
        ready = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }
    if (!ready) {
        state.SkipWithError("the settings or the signed files cannot be made");
        return;
    }
    for (auto _ : state) {
        std::optional<CipherKey::CKeyScope> keyScope;
        if (state.range(0) != 0)
            keyScope.emplace();
        for (const QString& path : std::as_const(paths)) {
            if (CheckSignature(path) != EChecksumStatus::Signed)
                state.SkipWithError("a signature does not verify");
        }
    }
}
BENCHMARK(BM_FolderSignatureStatus)
    ->ArgNames({"scope", "keyfile"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMinTime(1.0));
}
