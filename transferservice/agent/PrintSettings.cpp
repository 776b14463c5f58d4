/*
 * Turns the raw settings map into the three bounds of printing. Read describes each setting by an
 * SSetting, with its range, default and wording, and passes it to ReadOne, which returns either
 * the number found or the default. ReadOne appends an event to the list it is given for each value
 * it turns down, so the order of the calls in Read is the order of the events.
 */
#include "PrintSettings.h"

#include "transferservice/TransferServiceCodes.h"

#include "transferconfig/model/TransferServiceNames.h"
#include "transferconfig/printing/CHtmlPrintProcess.h"

#include <QRegularExpression>
#include <QStringList>

#include <climits>
#include <limits>

namespace PrintSettings
{
namespace
{
// The characters of a value an event names at most.
constexpr qsizetype kShownValueLength = 64;

// The range is inclusive at both ends: a value equal to minimum or maximum is taken.
struct SSetting
{
    const char* key;
    const char* unit;
    qint64 minimum;
    qint64 maximum;
    qint64 fallback;
    // Why a value below the minimum is not taken.
    QString belowMinimum;
    // The fallback as an event names it.
    QString fallbackText;
};

// The value as the settings file holds it: QSettings reads a value with commas ("1,000,000") as a
// list, which is joined again.
QString Written(const QVariant& value)
{
    // "1,000,000" arrives as the list 1, 000, 000. Joined again it fails the digits test, and the
    // event shows it with its commas.
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

qint64 ReadOne(const QVariantMap& settings, const SSetting& setting, std::vector<CProcEvent>& notTaken)
{
    const QString key = QLatin1String(setting.key);
    // Only a missing key gives the default silently; a key with an empty value goes on and fails
    // the digits test.
    if (!settings.contains(key))
        return setting.fallback;
    const QString written = Written(settings.value(key));
    const QString text = written.trimmed();
    // Stricter than toLongLong, which would also accept a sign such as "+5". Being static, the
    // pattern is compiled once.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    bool inRange = false;
    const qlonglong number = text.toLongLong(&inRange);
    QString why;
    // The order of the tests matters. After the digits test a failed conversion can only mean
    // overflow: 9223372036854775808 converts to 0 with inRange false, and must be reported as too
    // large before the 0 is compared with the minimum.
    if (!digits.match(text).hasMatch())
        why = QStringLiteral("is no whole number of %1").arg(QLatin1String(setting.unit));
    else if (!inRange || number > setting.maximum)
        why = QStringLiteral("is more than %1 %2").arg(setting.maximum).arg(QLatin1String(setting.unit));
    else if (number < setting.minimum)
        why = setting.belowMinimum;
    else
        return number;
    // The value is shown as written, blanks included; one of 70 characters appears as its first 64
    // and "...".
    const QString shown = written.size() > kShownValueLength ? written.left(kShownValueLength) + QStringLiteral("...")
                                                             : written;
    notTaken.emplace_back(TransferServiceEvents::SETTING_NOT_TAKEN, WARNING, key, shown, why, setting.fallbackText);
    return setting.fallback;
}
} // namespace

SValues Read(const QVariantMap& settings)
{
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    const qint64 memory = CHtmlPrintProcess::DefaultMemoryLimit;
    const SSetting time{TransferServiceNames::PRINT_TIME_LIMIT_KEY,
                        "milliseconds",
                        1,
                        INT_MAX,
                        CHtmlPrintProcess::DefaultTimeLimitMs,
                        QStringLiteral("leaves no time to print a page"),
                        QStringLiteral("%1 ms").arg(CHtmlPrintProcess::DefaultTimeLimitMs)};
    const SSetting size{TransferServiceNames::PRINT_SIZE_LIMIT_KEY,
                        "octets",
                        1,
                        largest,
                        CHtmlPrintProcess::DefaultSizeLimit,
                        QStringLiteral("leaves no room for the text of a page"),
                        QStringLiteral("%1 octets").arg(CHtmlPrintProcess::DefaultSizeLimit)};
    const SSetting bound{
        TransferServiceNames::PRINT_MEMORY_LIMIT_KEY,
        "octets",
        CHtmlPrintProcess::MinimumMemoryLimit,
        largest,
        memory,
        QStringLiteral("is less than the %1 the printing program needs to start and print a plain page")
            .arg(CHtmlPrintProcess::MemoryText(CHtmlPrintProcess::MinimumMemoryLimit)),
        QStringLiteral("%1 octets (%2)").arg(memory).arg(CHtmlPrintProcess::MemoryText(memory))};
    SValues values;
    // The maximum of INT_MAX above is what lets a value taken from the settings fit the int.
    values.timeLimitMs = int(ReadOne(settings, time, values.notTaken));
    values.sizeLimit = ReadOne(settings, size, values.notTaken);
    values.memoryLimit = ReadOne(settings, bound, values.notTaken);
    return values;
}
} // namespace PrintSettings
