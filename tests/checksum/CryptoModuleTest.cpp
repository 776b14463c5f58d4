// The digest and cipher module: loaded with the first signature, not with the library that
// computes it, and its absence reported as the signature's own error.

#include "checksum/crypto/CryptoFunctions.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "checksum/signature/SignatureCodes.h"
#include "core/procevent/CProcEvent.h"
#include "tests/support/MappedLibraries.h"
#include "tests/support/WithoutCryptoModule.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace CryptoModuleTests
{
const QString BODY = QStringLiteral("<?xml version=\"1.0\"?>\n<Root/>\n");

TEST(ChecksumCryptoModuleDeathTest, CryptoIsLoadedWithTheFirstSignatureAndNotBefore)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a fresh process, as this one may have signed already.
    EXPECT_EXIT(
        {
            const QString before = MappedOf(ProcessMaps(), CryptoLibraries());
            CXMLChecksumSignature tool;
            QString text = BODY;
            CProcEvent event;
            const bool signedText = tool.Sign(event, text);
            CProcEvent verifyEvent;
            const bool verified = tool.Verify(verifyEvent, text);
            const QString after = MappedOf(ProcessMaps(), CryptoLibraries());
            std::fprintf(stderr, "before: [%s] signed: %d verified: %d after: [%s]\n", qPrintable(before),
                         int(signedText), int(verified), qPrintable(after));
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "before: \\[\\] signed: 1 verified: 1 after: \\[libkChecksumCrypto.so, libcrypto\\+\\+.so\\]");
}

// Run by the next test in a copy of this program in a folder of its own.
TEST(ChecksumCryptoModule, InAFolderWithoutTheModule)
{
    if (!WithoutCryptoModule::InThisRun())
        GTEST_SKIP() << "run by WithoutTheModuleEveryOperationFailsWithItsError";
    // The installation's fault, named as such, with the module's file.
    CProcEvent installation;
    EXPECT_FALSE(CheckCipherInstallation(installation));
    EXPECT_EQ(installation.GetCode(), SignatureCodes::SIGNATURE_MODULE_MISSING);
    EXPECT_TRUE(installation.GetParameter(0).toString().contains(QStringLiteral("/libkChecksumCrypto.so")))
        << qPrintable(installation.GetParameter(0).toString());
    EXPECT_TRUE(IsCipherInstallationFault(installation.GetCode()));
    CXMLChecksumSignature tool;
    QString text = BODY;
    CProcEvent event;
    EXPECT_FALSE(tool.Sign(event, text));
    EXPECT_EQ(text, BODY);
    EXPECT_EQ(event.GetCode(), SignatureCodes::SIGNATURE_MODULE_MISSING);
    EXPECT_TRUE(event.GetParameter(0).toString().contains(QStringLiteral("/libkChecksumCrypto.so")))
        << qPrintable(event.GetParameter(0).toString());
    const QString signedText = BODY + QStringLiteral("\n<!-- Ondrivo_CHECKSUM 1B2M2Y8AsgTpgAmY7PhCfg==-->");
    for (const bool md5 : {false, true}) {
        CProcEvent verifyEvent;
        EXPECT_FALSE(md5 ? tool.VerifyMd5(verifyEvent, signedText) : tool.Verify(verifyEvent, signedText));
        EXPECT_EQ(verifyEvent.GetCode(), SignatureCodes::SIGNATURE_MODULE_MISSING) << md5;
    }
    bool ok = true;
    EXPECT_TRUE(AesEncrypt("plain", &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(EncipherPassword(QStringLiteral("secret")).isEmpty());
    EXPECT_TRUE(Md5Base64OfUtf8(BODY).isEmpty());
    // The digest without the text's encoding needs no module.
    EXPECT_EQ(Md5Base64(QByteArray()), QByteArray("1B2M2Y8AsgTpgAmY7PhCfg=="));
    EXPECT_EQ(MappedOf(ProcessMaps(), CryptoLibraries()), QString());
}

TEST(ChecksumCryptoModule, WithoutTheModuleEveryOperationFailsWithItsError)
{
    QString output;
    EXPECT_TRUE(WithoutCryptoModule::Run(QStringLiteral("ChecksumCryptoModule.InAFolderWithoutTheModule"), {}, output))
        << qPrintable(output);
}
}
