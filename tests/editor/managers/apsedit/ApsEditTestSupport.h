#pragma once

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/model/common/ITextWidth.h"

#include <QString>

// Helpers shared by the tests of the assay parameter set editing manager.
namespace ApsEditTestSupport
{
// An editing manager of its own for each test (the process's one is left alone), with the
// directory's file entries and the current file name as the file side would set them.
class CTestManager : public AcsEditor::CAssayParameterSetManagerEDT
{
public:
    CTestManager() = default;
    ~CTestManager() override = default;

    using CAssayParameterSetManagerEDT::FileEntries;
    using CAssayParameterSetManagerEDT::SetCurrentFileName;

    void AddFileEntry(const QString& name, int version)
    {
        SFileEntry entry;
        entry.name = name;
        entry.version = version;
        entry.path = QStringLiteral("/sets/") + name + QStringLiteral(".xml");
        FileEntries().append(entry);
    }

    // The edited set as a load leaves it: named, stored, of that Authentic flag, the snapshot
    // taken and the current file name its file's.
    CAssayParameterSetEDT& Load(const QString& name, bool authentic)
    {
        CAssayParameterSetEDT& set = *CreateNewAssayParameterSet();
        set.SetAssayParameterSetName(name);
        set.SetAuthentic(authentic);
        set.MarkStored();
        TakeSnapshot();
        SetCurrentFileName(set.GetFileName());
        return set;
    }
};

// Ten pixels a character: the name rules' limit of 130 pixels is 13 characters.
class CTenPixels : public ITextWidth
{
public:
    int Width(const QString& text) const override { return int(text.size()) * 10; }
};
} // namespace ApsEditTestSupport
