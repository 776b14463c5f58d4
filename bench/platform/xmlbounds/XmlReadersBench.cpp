// Every reader of outside files over the costliest document types the bounds let through, each
// against the same document with its document type replaced by a comment of the same size (its
// twin): the protocol catalogue (Qt's stream reader), the control set folder and the definition
// model's folder (the reader library over klibxml, the last with the schema check), and the
// readers behind them, klibxml and Qt's stream reader, alone; the calculator's protocol folder in
// XmlCalculatorBench.cpp. Each document is as large as asked, and its document type holds as many
// of one shape as the bounds let a document of that size hold: one enumeration, one NOTATION type
// or one content model of as many names as allowed, declarations of about 100 bytes, the smallest
// declarations, references to a parameter entity that declares one, comments among the
// declarations; and (at 1, 16 and 63 MB) one enumeration or NOTATION type of as many tokens of
// 1,600 characters that differ only in their last four as allowed, which libxml2 compares with
// each other byte by byte. Target: every document read by the catalogue, the control set folder,
// the definition model and the calculator in at most twice its twin's time ("ratio"). The bounds
// give every document the work of what every reading of these readers takes besides its bytes
// (SXmlBounds::workFloor): klibxml and Qt's stream reader alone, which take nothing of the kind,
// show what the readers behind them spend.
//
// Every row reads its document and its twin in turn, each once untimed first; the row's time is the
// document's, the twin's is the counter "twin_ms".

#include "XmlReaderRows.h"
#include "tests/editor/admodel/definitions/FolderManager.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/acs/core/CBioScriptObject.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "platform/klibxml/klibxml.h"
#include "tests/support/KlibxmlLibrary.h"

#include <QFileInfo>
#include <QXmlStreamReader>

#include <list>

namespace XmlReadersBench
{
using namespace XmlReaderRows;

// A definition that passes every check of the definition model, as the writer writes it.
const SReaderDocument& Definition()
{
    static const SReaderDocument definition = [] {
        CAssayDefinition written;
        written.GetHeader().SetScriptName(QStringLiteral("Bench"));
        written.GetMasterMix().m_destinationInfo.m_nType = CMasterMixDestinationInfo::Schema1;
        CReagent reagent;
        reagent.m_strName = QStringLiteral("Mix A");
        written.GetMasterMix().m_reagentList.m_reagents.append(reagent);
        CPersistenceLibraries libraries;
        const QByteArray text = libraries.IsReady() ? libraries.Write(&written, "AssayDefinition").toUtf8()
                                                    : QByteArray();
        return SReaderDocument{"AssayDefinition", text.mid(text.indexOf("?>") + 2).trimmed() + "\n"};
    }();
    return definition;
}

void BM_CatalogueReadsProtocol(benchmark::State& state)
{
    ReaderRow(state, kProtocol, kBoth,
              [](benchmark::State& s, const QByteArray& document, const SFolder& d, const SFolder& t) {
                  const auto read = [](const QString& file) {
                      AcsEditor::CBioScriptObject protocol;
                      return protocol.LoadFromFile(QFileInfo(file));
                  };
                  TimeWithTwin(
                      s, document, kBoth, [&] { return read(d.file); }, [&] { return read(t.file); });
              });
}

void BM_ControlSetFolderReadsSet(benchmark::State& state)
{
    ReaderRow(state, kControlSet, kLibxml2,
              [](benchmark::State& s, const QByteArray& document, const SFolder& d, const SFolder& t) {
                  AcsEditor::CAssayControlSetManager* manager = AcsEditor::CAssayControlSetManager::GetInstance();
                  const auto read = [manager](const SFolder& folder) {
                      manager->SetAssayControlSetDirectory(QFileInfo(folder.file).absolutePath());
                      manager->LoadExistingACSInfo();
                      return manager->GetExistingACSInfo().size() == 1;
                  };
                  TimeWithTwin(
                      s, document, kLibxml2, [&] { return read(d); }, [&] { return read(t); });
              });
}

void BM_DefinitionModelReadsDefinitionFolder(benchmark::State& state)
{
    ReaderRow(state, Definition(), kLibxml2,
              [](benchmark::State& s, const QByteArray& document, const SFolder& d, const SFolder& t) {
                  const QString schemas = DefinitionFixtures::ShippedSchemaDirectory();
                  DefinitionFixtures::CFolderManager documentManager(QFileInfo(d.file).absolutePath(), schemas);
                  DefinitionFixtures::CFolderManager twinManager(QFileInfo(t.file).absolutePath(), schemas);
                  if (!documentManager.Init() || !twinManager.Init()) {
                      s.SkipWithError("reader library not available");
                      return;
                  }
                  // A file it cannot read is reported among the events.
                  const auto reload = [](DefinitionFixtures::CFolderManager& manager) {
                      std::list<CProcEvent> events;
                      manager.ReloadAssayDefinitions(events);
                      return events.empty();
                  };
                  TimeWithTwin(
                      s, document, kLibxml2, [&] { return reload(documentManager); },
                      [&] { return reload(twinManager); });
              });
}

// The readers behind them: klibxml reading the text in memory, Qt's stream reader reading it
// decoded (as the catalogue hands it over, without the catalogue's look at the bounds).
void BM_KlibxmlReadsText(benchmark::State& state)
{
    ReaderRow(state, kProtocol, kLibxml2,
              [](benchmark::State& s, const QByteArray& document, const SFolder&, const SFolder&) {
                  CKlibxmlLibrary klibxml;
                  if (!klibxml.Load()) {
                      s.SkipWithError(qPrintable(klibxml.Error()));
                      return;
                  }
                  const auto read = klibxml.Api().ReadXMLMemory;
                  const auto release = klibxml.Api().FreeXMLDocument;
                  const QByteArray twin = HostileXml::CommentTwin(document);
                  const auto readText = [&](const QByteArray& text) {
                      HKXMLDOC doc = nullptr;
                      char error[256];
                      const bool readable = read(text.constData(), int(text.size()), &doc, nullptr, 0, error,
                                                 int(sizeof(error)))
                                            != nullptr;
                      release(doc);
                      return readable;
                  };
                  TimeWithTwin(
                      s, document, kLibxml2, [&] { return readText(document); }, [&] { return readText(twin); });
              });
}

void BM_QtStreamReaderReadsText(benchmark::State& state)
{
    ReaderRow(state, kProtocol, kBoth,
              [](benchmark::State& s, const QByteArray& document, const SFolder&, const SFolder&) {
                  const QString text = QString::fromUtf8(document);
                  const QString twin = QString::fromUtf8(HostileXml::CommentTwin(document));
                  const auto readText = [](const QString& decoded) {
                      QXmlStreamReader reader(decoded);
                      reader.setEntityExpansionLimit(int(SXmlBounds().maxEntityText));
                      while (!reader.atEnd())
                          reader.readNext();
                      return !reader.hasError();
                  };
                  TimeWithTwin(
                      s, document, kBoth, [&] { return readText(text); }, [&] { return readText(twin); });
              });
}

BENCHMARK(BM_KlibxmlReadsText)->Apply(Shapes);
BENCHMARK(BM_QtStreamReaderReadsText)->Apply(Shapes);
BENCHMARK(BM_CatalogueReadsProtocol)->Apply(Shapes);
BENCHMARK(BM_ControlSetFolderReadsSet)->Apply(Shapes);
BENCHMARK(BM_DefinitionModelReadsDefinitionFolder)->Apply(ShapesWithoutElements);
} // namespace XmlReadersBench
