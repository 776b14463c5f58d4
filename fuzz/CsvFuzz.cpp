// CSV files from outside: each line through the line decoder, the whole text through the
// table-set reader (file type line, tables, headers, records), and a table set read is
// written and read once more. The first octet picks the delimiter.

#include "FuzzSupport.h"

#include "core/procevent/CProcEvent.h"
#include "csvconverter/csv/CCsvLineDecoder.h"
#include "csvconverter/csv/CCsvReader.h"
#include "csvconverter/csv/CCsvTableSet.h"
#include "csvconverter/csv/CCsvWriter.h"

#include <QTextStream>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    static constexpr char Delimiters[] = {';', ',', '\t', '|'};
    const char delimiter = Delimiters[data[0] % 4];
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const CCsvLineDecoder decoder{QChar::fromLatin1(delimiter)};
    for (QStringView line : QStringView(text).split(u'\n')) {
        QStringList fields;
        CProcEvent event;
        if (decoder.DecodeLine(line, fields, event))
            (void)CCsvLineDecoder::IsEmptyLine(fields);
    }
    {
        QString copy = text;
        QTextStream stream(&copy);
        CCsvReader reader(&stream, delimiter);
        QString type;
        QString version;
        CProcEvent event;
        reader.ReadFileType(type, version, event);
    }

    CCsvTableSet tableSet;
    {
        QString copy = text;
        QTextStream stream(&copy);
        CCsvReader reader(&stream, delimiter);
        CProcEvent event;
        if (!reader.ReadData(tableSet, event))
            return 0;
    }
    QString written;
    {
        QTextStream stream(&written);
        CCsvWriter writer(&stream, delimiter);
        CProcEvent event;
        if (!writer.WriteFile(tableSet, event))
            return 0;
    }
    CCsvTableSet again;
    QTextStream stream(&written);
    CCsvReader reader(&stream, delimiter);
    CProcEvent event;
    if (!reader.ReadData(again, event) || again.GetTableNames() != tableSet.GetTableNames())
        __builtin_trap(); // what the reader took and the writer wrote must read back
    return 0;
}
