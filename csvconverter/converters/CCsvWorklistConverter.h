#pragma once

#include "CCsvConverter.h"

class CCsvTableSet;
class CWorklist;
class CWorklistEntry;

// Converts CSV work lists (type "Worklist", version "1", table "Worklist")
// into the instrument's XML work list; the other direction is refused.
class CCsvWorklistConverter : public CCsvConverter
{
public:
    bool CheckFileType(const QString& path, int format, int& fileType, IProcEvent& event) override;
    bool convertCsvToXml(const QString& csvText, const QString& sourcePath, QString& xmlText,
                         IProcEvent& event) override;
    bool convertXmlToCsv(const QString& xmlText, QString& csvText, IProcEvent& event) override;

    bool convertTableSetToObject(const CCsvTableSet& tableSet, CWorklist& worklist, IProcEvent& event);
    bool FillWorklistItem(const QString& key, const QString& value, CWorklistEntry& entry, IProcEvent& event);
};
