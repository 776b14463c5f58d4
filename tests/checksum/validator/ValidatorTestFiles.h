#pragma once

#include "checksum/signature/CXMLChecksumSignature.h"

#include <QString>

#include <gtest/gtest.h>

// Texts of the validator tests, made with the signature library.
namespace ValidatorTestFiles
{
// A sample tracking result file (HTML) of the given instrument software version.
inline QString TrackingHtml(const QString& version)
{
    return QStringLiteral("<html><head><title>Sample Tracking Result File</title></head><body><table>\n"
                          "<tr><td class=\"bold\">Software Version</td><td class=\"normal\">%1</td></tr>\n"
                          "</table></body></html>\n")
        .arg(version);
}

// The text signed with the MD5 form, as old instrument software signed it.
inline QString SignedWithMd5(const QString& body)
{
    CXMLChecksumSignature tool;
    CChecksumSignature::Checksums checksums;
    EXPECT_TRUE(tool.ComputeChecksums(body, &checksums));
    return body + tool.GetPrefix() + checksums.md5 + tool.GetSuffix();
}
}
