#pragma once

#include "CCsvConverter.h"

class CConcentrationMap;
class CCsvTableSet;

// Converts CSV concentration data (type "ConcentrationData", version "1",
// table "ConcentrationData") into the instrument's XML concentration map; the
// other direction is refused. A sample listed twice (in any case) fails.
class CCsvConcentrationDataConverter : public CCsvConverter
{
public:
    bool CheckFileType(const QString& path, int format, int& fileType, IProcEvent& event) override;
    bool convertCsvToXml(const QString& csvText, const QString& sourcePath, QString& xmlText,
                         IProcEvent& event) override;
    bool convertXmlToCsv(const QString& xmlText, QString& csvText, IProcEvent& event) override;

    bool convertTableSetToObject(const CCsvTableSet& tableSet, CConcentrationMap& map, IProcEvent& event);
};
