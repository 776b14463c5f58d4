// The calculator's protocol folder over the costliest document types the bounds let through,
// against the same protocols with their document type replaced by a comment of the same size (the
// rows of XmlReadersBench.cpp). A program of its own: the calculator links the calculator's build of
// the protocol model, the other readers the editor's, and one program links one of them.

#include "XmlReaderRows.h"

#include "iccalculator/calculation/CIcCalcDataModel.h"

#include <QFileInfo>

namespace XmlCalculatorBench
{
using namespace XmlReaderRows;

void BM_CalculatorReadsProtocolFolder(benchmark::State& state)
{
    ReaderRow(state, kProtocol, kLibxml2,
              [](benchmark::State& s, const QByteArray& document, const SFolder& d, const SFolder& t) {
                  const QTemporaryDir sets;
                  CIcCalcDataModel documentModel;
                  CIcCalcDataModel twinModel;
                  for (auto* model : {&documentModel, &twinModel}) {
                      model->SetAcsDirPath(sets.path());
                      model->SetBioScriptDirPath(QFileInfo(model == &documentModel ? d.file : t.file).absolutePath());
                  }
                  // (Without control sets the calculator offers nothing of a protocol: whether
                  // the reader library reads the document is shown by the control set folder's
                  // row, which reads through it as well.)
                  const auto refresh = [](CIcCalcDataModel& model) {
                      model.RefreshData();
                      return true;
                  };
                  TimeWithTwin(
                      s, document, kLibxml2, [&] { return refresh(documentModel); },
                      [&] { return refresh(twinModel); });
              });
}

BENCHMARK(BM_CalculatorReadsProtocolFolder)->Apply(Shapes);
} // namespace XmlCalculatorBench
