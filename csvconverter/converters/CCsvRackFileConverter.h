#pragma once

#include "CCsvConverter.h"
#include "csvconverter/csv/CCsvTableSet.h"

class CPlate;
class CPlatePosition;
class ISignatureTool;

// Converts CSV rack files (type "RackFile", version "1", tables "RackInfo"
// and "RackPosition") into signed XML racks, and XML racks back into CSV. A
// rack whose signature is invalid or missing is converted into CSV only when
// that was allowed; otherwise the conversion fails with 350507.
class CCsvRackFileConverter : public CCsvConverter
{
public:
    CCsvRackFileConverter() = default;
    ~CCsvRackFileConverter() override = default;

    bool CheckFileType(const QString& path, int format, int& fileType, IProcEvent& event) override;
    bool GetOutputFilePath(const QString& sourcePath, int format, QString& outputPath, IProcEvent& event) override;
    bool convertCsvToXml(const QString& csvText, const QString& sourcePath, QString& xmlText,
                         IProcEvent& event) override;
    bool convertXmlToCsv(const QString& xmlText, QString& csvText, IProcEvent& event) override;

    // Allows the conversion of XML racks whose signature is invalid or missing.
    void SetConvertUnverifiedRacks(bool allow) { m_bConvertUnverified = allow; }
    // The signature state of the rack text of a file (CPlate::ESignatureState);
    // 0 when the file cannot be read.
    int GetFileSignatureState(const QString& path);
    // The signature state of a rack text: 1 valid, 2 invalid, 3 missing, 0 when the check failed.
    static int GetSignatureState(ISignatureTool& tool, const QString& text, IProcEvent& event);

    // The name of the XML file made from a CSV rack file: "RackFile_" and the
    // first "RackId" of its "RackInfo" table, or its own base name.
    bool CalculateXMLOutputFilePath(const QString& sourcePath, QString& outputPath);

    bool loadPlateFromString(const QString& xmlText, CPlate& rack, IProcEvent& event);
    bool convertTableSetToObject(const CCsvTableSet& tableSet, CPlate& rack, IProcEvent& event);
    bool convertObjectToTableSet(const CPlate& rack, CCsvTableSet& tableSet, IProcEvent& event);
    bool SetRackInfoValue(const QString& key, const QString& value, CPlate& rack, IProcEvent& event);
    bool SetRackPositionValue(const QString& key, const QString& value, CPlatePosition& position, IProcEvent& event);

    // The table set the converter read or built last.
    const CCsvTableSet& GetTableSet() const { return m_tableSet; }

    static bool IsRackPositionColumn(const QString& key);

private:
    CCsvTableSet m_tableSet;
    // The CSV text the table set was read from while the output was named.
    QString m_strTableSetText;
    bool m_bTableSetOfText = false;
    bool m_bConvertUnverified = false;
};
