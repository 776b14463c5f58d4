#pragma once

#include "CTransferConfigurationObject.h"
#include "filetransfer/shared/filetypes/FileTypes.h"

#include <QString>
#include <QStringList>

// Orientation of printed pages, as stored.
enum EPrinterOrientation : qint32
{
    ORIENTATION_PORTRAIT = 0,
    ORIENTATION_LANDSCAPE = 1
};

// One transfer directory of an instrument type: which instrument files (a file type and a
// name pattern) go which way between the instrument and a sub-directory of the instrument's
// PC folder, and what happens to them there.
class CDirectoryConfiguration : public CTransferConfigurationObject
{
public:
    static constexpr EFileType NoFileType = EFileType(-1);

    CDirectoryConfiguration();
    CDirectoryConfiguration(const QString& directoryName, EFileType fileType, bool fromPcToInstrument,
                            bool unzipBundles, const QString& pattern, bool keepFilesOnInstrument, bool printHtmlFiles,
                            EPrinterOrientation printerOrientation, const QString& printedSubDirectoryName);
    CDirectoryConfiguration(const CDirectoryConfiguration& other);
    CDirectoryConfiguration& operator=(const CDirectoryConfiguration& other);
    ~CDirectoryConfiguration() override;

    // All nine values (texts compared exactly).
    bool operator==(const CDirectoryConfiguration& other) const;
    bool operator!=(const CDirectoryConfiguration& other) const { return !(*this == other); }

    QString GetDirectoryName() const { return m_strDirectoryName; }
    void SetDirectoryName(const QString& name) { m_strDirectoryName = name; }
    EFileType GetFileType() const { return m_eFileType; }
    void SetFileType(EFileType type) { m_eFileType = type; }
    bool IsFromPcToInstrument() const { return m_bFromPcToInstrument; }
    void SetFromPcToInstrument(bool fromPc) { m_bFromPcToInstrument = fromPc; }
    bool GetUnzipBundles() const { return m_bUnzipBundles; }
    void SetUnzipBundles(bool unzip) { m_bUnzipBundles = unzip; }
    QString GetPattern() const { return m_strPattern; }
    void SetPattern(const QString& pattern) { m_strPattern = pattern; }
    bool GetKeepFilesOnInstrument() const { return m_bKeepFilesOnInstrument; }
    void SetKeepFilesOnInstrument(bool keep) { m_bKeepFilesOnInstrument = keep; }
    bool GetPrintHtmlFiles() const { return m_bPrintHtmlFiles; }
    void SetPrintHtmlFiles(bool print) { m_bPrintHtmlFiles = print; }
    EPrinterOrientation GetPrinterOrientation() const { return m_ePrinterOrientation; }
    void SetPrinterOrientation(EPrinterOrientation orientation) { m_ePrinterOrientation = orientation; }
    QString GetPrintedSubDirectoryName() const { return m_strPrintedSubDirectoryName; }
    void SetPrintedSubDirectoryName(const QString& name) { m_strPrintedSubDirectoryName = name; }
    // The folder names it uses (its own, and its printed sub-folder's when it prints) that lead
    // out of their folder (FolderNames::StaysInside).
    QStringList GetNamesOutside() const;

    const char* GetClassName() const override;
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override;

private:
    QString m_strDirectoryName;
    EFileType m_eFileType = NoFileType;
    bool m_bFromPcToInstrument = true;
    bool m_bUnzipBundles = false;
    QString m_strPattern = QStringLiteral("*");
    bool m_bKeepFilesOnInstrument = false;
    bool m_bPrintHtmlFiles = false;
    EPrinterOrientation m_ePrinterOrientation = ORIENTATION_LANDSCAPE;
    QString m_strPrintedSubDirectoryName = QStringLiteral("printed");
};
