// CDR coding of a process event and of a 1 MiB octet sequence. The plain
// memcpy of 1 MiB is the baseline; the target ratio is stated in bench/README.md.

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"
#include "core/procevent/CProcEvent.h"

#include <QBitArray>

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace
{
// 1 << 20 is 1,048,576 bytes; the encode, decode and memcpy rounds all use this size, so their
// byte rates compare directly.
constexpr qsizetype OneMiB = 1 << 20;

// The inner event travels as a variant inside the outer one, so coding the result covers nesting
// as well as contexts, containers and text. The time stamp is taken at the call, so the content
// differs from run to run.
CProcEvent SampleEvent()
{
    CProcEvent inner(2150, WARNING, QStringList{"slot 1", "slot 2"}, 12.5, QVariant(), QBitArray(8, true));
    inner.SetContext(7, QStringLiteral("sample 0815"), QString(), QString(), QStringLiteral("aspirate"));
    CProcEvent event(210004, ERROR, QStringLiteral("instrument.example"), 4711, ProcEventToVariant(inner),
                     QDateTime::currentDateTime());
    event.SetContext(3, QStringLiteral("sample 0816"), QStringLiteral("context one"), QStringLiteral("context two"),
                     QStringLiteral("DownloadFile"));
    event.AddContainer(QStringLiteral("rack A"));
    event.AddContainer(QStringLiteral("rack B"));
    event.SetText1(QStringLiteral("text one"));
    return event;
}

// Returns a deep copy of the written part of the buffer, because the encoder that owns the buffer
// ends with this function.
QByteArray Encoded(const CProcEvent& event)
{
    CCdrEncoder encoder;
    event.Marshal(&encoder);
    const CCdrBuffer& buffer = *encoder.GetBuffer();
    return QByteArray(reinterpret_cast<const char*>(buffer.GetData()), qsizetype(buffer.GetWritePosition()));
}

void BM_MarshalProcEvent(benchmark::State& state)
{
    const CProcEvent event = SampleEvent();
    CCdrEncoder encoder;
    for (auto _ : state) {
        encoder.GetBuffer()->Reset(0);
        event.Marshal(&encoder);
        benchmark::DoNotOptimize(encoder.GetBuffer()->GetData());
    }
    // Every round starts again from position 0, so the final write position is the length of one
    // event, and multiplying it by the rounds gives the total.
    state.SetBytesProcessed(state.iterations() * qint64(encoder.GetBuffer()->GetWritePosition()));
}
BENCHMARK(BM_MarshalProcEvent);

void BM_UnmarshalProcEvent(benchmark::State& state)
{
    QByteArray octets = Encoded(SampleEvent());
    // The buffer is given a pointer into octets, which is declared first and therefore outlives
    // it.
    CCdrBuffer buffer(reinterpret_cast<quint8*>(octets.data()), quint32(octets.size()));
    CCdrDecoder decoder(&buffer, false, CCdrDecoder::HostOrder);
    CProcEvent event;
    for (auto _ : state) {
        buffer.Reset(0);
        event.Unmarshal(&decoder);
        benchmark::DoNotOptimize(event.GetCode());
    }
    // Asked once after the loop, which keeps the check out of the measured time.
    if (decoder.HasFailed())
        state.SkipWithError("the event could not be decoded");
    state.SetBytesProcessed(state.iterations() * octets.size());
}
BENCHMARK(BM_UnmarshalProcEvent);

void BM_EncodeOctets1MiB(benchmark::State& state)
{
    const QByteArray octets(OneMiB, '\x5a');
    CCdrEncoder encoder;
    for (auto _ : state) {
        encoder.GetBuffer()->Reset(0);
        encoder.WriteByteArray(octets);
        benchmark::DoNotOptimize(encoder.GetBuffer()->GetData());
    }
    state.SetBytesProcessed(state.iterations() * OneMiB);
}
BENCHMARK(BM_EncodeOctets1MiB);

void BM_DecodeOctets1MiB(benchmark::State& state)
{
    CCdrEncoder encoder;
    encoder.WriteByteArray(QByteArray(OneMiB, '\x5a'));
    CCdrBuffer& buffer = *encoder.GetBuffer();
    // The byte order comes from the encoder, so both sides agree on how the sequence length is
    // read.
    CCdrDecoder decoder(&buffer, false, encoder.GetByteOrder());
    // Must be read before the first Reset, since each round needs it to mark the encoded bytes as
    // present again without encoding them anew.
    const quint32 written = buffer.GetWritePosition();
    for (auto _ : state) {
        // Rewind: read again what was written.
        buffer.Reset(0);
        buffer.CommitWrite(written);
        QByteArray octets = decoder.ReadByteArray();
        benchmark::DoNotOptimize(octets.constData());
    }
    if (decoder.HasFailed())
        state.SkipWithError("the sequence could not be decoded");
    state.SetBytesProcessed(state.iterations() * OneMiB);
}
BENCHMARK(BM_DecodeOctets1MiB);

// Baseline: a plain copy of 1 MiB into memory already at hand.
void BM_Memcpy1MiB(benchmark::State& state)
{
    const std::vector<char> source(OneMiB, '\x5a');
    // The vector zero-fills its memory here, so first-touch page costs fall outside the loop.
    std::vector<char> target(OneMiB);
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        // Makes the compiler treat the copied bytes as observed, so it cannot drop the memcpy.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * OneMiB);
}
BENCHMARK(BM_Memcpy1MiB);
}
