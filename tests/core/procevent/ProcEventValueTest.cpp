// Process events as values: defaults, copies, parameters and containers.

#include "ProcEventTestSupport.h"
#include "tests/core/cdr/CdrTestBytes.h"
#include "tests/support/VtableIndex.h"

#include "core/cdr/CCdrBuffer.h"
#include "core/cdr/CCdrDecoder.h"
#include "core/cdr/CCdrEncoder.h"

#include <QMetaType>

#include <iterator>
#include <memory>

namespace
{
// Answers -1 when the event has no object at this index, which tells an absent parameter from one
// that is present but holds an invalid QVariant (KindVariant).
int KindOf(const IProcEvent& event, int index)
{
    const IVariantType* p = event.GetParameterObject(index);
    return p ? p->GetKind() : -1;
}

// An event whose record carried only two parameters.
CProcEvent EventWithTwoParameters()
{
    CProcEvent source(7, INFO, QStringLiteral("one"), 2);
    // A constructed event already has four parameters, and AddParameter appends to them. They have
    // to go first so that the record carries a count of two.
    source.ClearParameters();
    source.AddParameter(QStringLiteral("one"));
    source.AddParameter(2);
    CCdrEncoder encoder;
    source.Marshal(&encoder);
    // The decoder reads from the encoder's own buffer, so the encoder has to live as long as the
    // decoder. The byte order is taken from the encoder to make both sides agree.
    CCdrDecoder decoder(encoder.GetBuffer(), false, encoder.GetByteOrder());
    // This event starts with four empty parameters; reading the record replaces them by the two
    // that were sent.
    CProcEvent event;
    event.Unmarshal(&decoder);
    EXPECT_FALSE(decoder.HasFailed());
    return event;
}

TEST(ProcEventValue, Defaults)
{
    // The constructor stamps the event with the current time, which cannot be predicted. The test
    // therefore reads the clock before and after and expects the stamp to lie between the two.
    const QDateTime before = QDateTime::currentDateTime();
    CProcEvent event;
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetStatus(), ARISING);
    EXPECT_EQ(event.GetOrigin(), SP) << "a PC program is not the instrument";
    EXPECT_EQ(event.GetDetail(), 0);
    EXPECT_GE(event.GetTime(), before);
    EXPECT_LE(event.GetTime(), QDateTime::currentDateTime());
    EXPECT_EQ(event.GetBatch(), 0);
    EXPECT_TRUE(event.GetSample().isEmpty());
    EXPECT_TRUE(event.GetContext1().isEmpty());
    EXPECT_TRUE(event.GetContext2().isEmpty());
    EXPECT_TRUE(event.GetCommand().isEmpty());
    EXPECT_EQ(event.GetCode(), 0);
    EXPECT_FALSE(event.IsSet());
    EXPECT_EQ(event.GetParameterCount(), 4);
    // A new event has four parameter objects that hold nothing, as opposed to absent ones, for
    // which GetParameterObject would answer nullptr.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(KindOf(event, i), IVariantType::KindVariant);
        EXPECT_FALSE(event.GetParameter(i).isValid());
    }
    EXPECT_TRUE(event.GetContainers().isEmpty());
    // Unset numbers are -1, so 0 remains usable as a real value.
    EXPECT_EQ(event.GetNumber1(), -1);
    EXPECT_EQ(event.GetNumber2(), -1);
    EXPECT_TRUE(event.GetText1().isEmpty());
    EXPECT_TRUE(event.GetNote().isEmpty());
}

TEST(ProcEventValue, TimeIsLocalWhenStampedAndKeptAsGiven)
{
    CProcEvent event;
    EXPECT_EQ(event.GetTime().timeSpec(), Qt::LocalTime);
    // A copy takes over the stamp of its source instead of reading the clock again.
    const CProcEvent stampedCopy(event);
    EXPECT_EQ(stampedCopy.GetTime(), event.GetTime());

    // A time that is set explicitly keeps its time specification, here UTC, and Assign passes it
    // on. It is not converted to local time on the way.
    const QDateTime utc(QDate(2021, 3, 4), QTime(5, 6, 7, 8), Qt::UTC);
    event.SetTime(utc);
    EXPECT_EQ(event.GetTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(event.GetTime(), utc);
    CProcEvent assigned;
    assigned.Assign(event);
    EXPECT_EQ(assigned.GetTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(assigned.GetTime(), utc);

    const QDateTime before = QDateTime::currentDateTime();
    // Reset drops the UTC time taken over from the other event and stamps the current local time.
    assigned.Reset();
    EXPECT_EQ(assigned.GetTime().timeSpec(), Qt::LocalTime);
    EXPECT_GE(assigned.GetTime(), before);
    EXPECT_LE(assigned.GetTime(), QDateTime::currentDateTime());
}

TEST(ProcEventValue, AnEventOfACodeIsOtherwiseTheDefaultEvent)
{
    const CProcEvent event(80501);
    EXPECT_EQ(event.GetCode(), 80501);
    EXPECT_EQ(event.GetType(), ERROR);
    EXPECT_EQ(event.GetStatus(), ARISING);
    EXPECT_EQ(event.GetOrigin(), SP);
    EXPECT_EQ(event.GetParameterCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(event.GetParameter(i).isValid());
    EXPECT_EQ(event.GetNumber1(), -1);
}

// The list function keeps the order of the events and gives each one's short text in the requested
// mode; an empty list gives an empty string list.
TEST(ProcEventValue, ListsOfEventsAsShortTexts)
{
    const std::list<CProcEvent> events{CProcEvent(20001, ERROR), CProcEvent(20304, WARNING)};
    const QStringList texts = CProcEventListToStringList(events, 0);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts.at(0), events.front().GetShortText(0));
    EXPECT_EQ(texts.at(1), events.back().GetShortText(0));
    EXPECT_NE(texts.at(0), texts.at(1));
    EXPECT_TRUE(CProcEventListToStringList({}, 1).isEmpty());
}

// Four ways of copying are checked against the same source: copy constructor, assignment, Clone
// and construction from the interface. The source is changed afterwards, so a copy that shared
// parameter objects with it would show the new values.
TEST(ProcEventValue, CopiesAreDeep)
{
    CProcEvent original(1, ERROR, ProcEventToVariant(CProcEvent(2, INFO, QStringLiteral("inner"))), 5);
    original.SetNote(QStringLiteral("n"));

    const CProcEvent copied(original);
    CProcEvent assigned;
    assigned = original;
    // Clone hands out a new object that the caller has to delete, here through the interface
    // pointer.
    std::unique_ptr<IProcEvent> cloned(original.Clone());
    // The cast selects construction from an IProcEvent, which can see the source only through its
    // virtual methods, instead of the ordinary copy constructor.
    const CProcEvent fromInterface(static_cast<const IProcEvent&>(original));

    original.SetParameter(0, QStringLiteral("changed"));
    original.SetParameter(1, 6);
    original.SetNote(QStringLiteral("other"));
    for (const IProcEvent* copy :
         {static_cast<const IProcEvent*>(&copied), static_cast<const IProcEvent*>(&assigned),
          static_cast<const IProcEvent*>(cloned.get()), static_cast<const IProcEvent*>(&fromInterface)}) {
        EXPECT_EQ(KindOf(*copy, 0), IVariantType::KindProcEvent);
        EXPECT_EQ(ProcEventFromVariant(copy->GetParameter(0)).GetCode(), 2);
        EXPECT_EQ(copy->GetParameter(1), QVariant(5));
        EXPECT_EQ(copy->GetNote(), QStringLiteral("n"));
        // Equal values alone would not prove a deep copy; the parameter objects themselves must
        // have different addresses.
        for (int i = 0; i < 4; ++i)
            EXPECT_NE(copy->GetParameterObject(i), original.GetParameterObject(i));
    }

    // Assigning or copying an event to itself must not release its parameters before they have
    // been read. The nested event with code 2 has to survive both calls.
    CProcEvent& self = assigned;
    assigned = self;
    EXPECT_EQ(KindOf(assigned, 0), IVariantType::KindProcEvent);
    assigned.CopyFrom(assigned);
    EXPECT_EQ(ProcEventFromVariant(assigned.GetParameter(0)).GetCode(), 2);
}

// Set describes a new message in the same surroundings. Code, type, parameters and containers are
// replaced, the status returns to arising and the time is stamped anew, while origin, detail,
// context, numbers, text and note stay.
TEST(ProcEventValue, SetKeepsContextAndReplacesParameters)
{
    CProcEvent event;
    event.SetContext(4, QStringLiteral("s"), QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("cmd"));
    event.SetOrigin(AS);
    event.SetDetail(9);
    event.SetNumber1(1);
    event.SetText1(QStringLiteral("t"));
    event.SetNote(QStringLiteral("n"));
    event.SetStatus(QUITTED);
    // A date far in the past makes the new stamp visible: after Set the time must be later than
    // this one.
    event.SetTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    event.AddContainer(QStringLiteral("old"));

    // The second and fourth parameters are passed as invalid variants; they still take their
    // places, so the 3 is found at index 2.
    event.Set(210001, WARNING, QStringLiteral("h"), QVariant(), 3, QVariant(), {"new"});
    EXPECT_EQ(event.GetCode(), 210001);
    EXPECT_EQ(event.GetType(), WARNING);
    EXPECT_EQ(event.GetStatus(), ARISING);
    EXPECT_GT(event.GetTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    EXPECT_EQ(event.GetParameter(0), QVariant(QStringLiteral("h")));
    EXPECT_EQ(event.GetParameter(2), QVariant(3));
    EXPECT_EQ(event.GetContainers(), QStringList{"new"});
    EXPECT_EQ(event.GetOrigin(), AS);
    EXPECT_EQ(event.GetDetail(), 9);
    EXPECT_EQ(event.GetBatch(), 4);
    EXPECT_EQ(event.GetSample(), QStringLiteral("s"));
    EXPECT_EQ(event.GetCommand(), QStringLiteral("cmd"));
    EXPECT_EQ(event.GetNumber1(), 1);
    EXPECT_EQ(event.GetText1(), QStringLiteral("t"));
    EXPECT_EQ(event.GetNote(), QStringLiteral("n"));
    EXPECT_TRUE(event.IsSet());

    // The parameters and containers left out here do not keep their earlier values: "h" and "new"
    // from the call before are gone.
    event.SetWithDetail(5, INFO, 11);
    EXPECT_EQ(event.GetDetail(), 11);
    EXPECT_TRUE(event.GetContainers().isEmpty());
    EXPECT_FALSE(event.GetParameter(0).isValid());
}

TEST(ProcEventValue, ParameterIndexes)
{
    CProcEvent event(1, ERROR, 1, 2, 3, 4);
    // Indexes outside 0 to 3 are harmless in both directions: setting does nothing and reading
    // gives an invalid variant or nullptr. The check of parameter 3 after the loop shows that
    // nothing was written to a neighbour.
    for (int index : {-1, 4, 5, 100}) {
        event.SetParameter(index, 9);
        EXPECT_FALSE(event.GetParameter(index).isValid()) << index;
        EXPECT_EQ(event.GetParameterObject(index), nullptr) << index;
    }
    EXPECT_EQ(event.GetParameter(3), QVariant(4));

    // A variant that contains an event is recognised by SetParameter and stored as a nested event
    // rather than as a plain variant. GetParameter wraps it into a variant of the registered type
    // again.
    event.SetParameter(1, ProcEventToVariant(CProcEvent(77, INFO)));
    EXPECT_EQ(KindOf(event, 1), IVariantType::KindProcEvent);
    const QVariant nested = event.GetParameter(1);
    EXPECT_EQ(nested.metaType().id(), CProcEvent::MetaTypeId());
    EXPECT_EQ(ProcEventFromVariant(nested).GetCode(), 77);

    // The event already has four parameters, so this one would be the fifth, at index 4.
    event.AddParameter(5);
    EXPECT_EQ(event.GetParameterObject(4), nullptr) << "only four parameters are addressed";
    EXPECT_EQ(event.GetParameterCount(), 4);
}

// An event read from a record can hold fewer parameter objects than the four that
// GetParameterCount answers. Code that loops up to this count must therefore expect nullptr from
// GetParameterObject.
TEST(ProcEventValue, ShortParameterListsTreatMissingEntriesAsAbsent)
{
    CProcEvent event = EventWithTwoParameters();
    EXPECT_EQ(event.GetParameter(1), QVariant(2));
    EXPECT_EQ(event.GetParameterObject(2), nullptr);
    EXPECT_FALSE(event.GetParameter(3).isValid());
    // Setting a missing parameter does not create it: index 3 lies behind the two existing
    // entries, and the value 8 is dropped.
    event.SetParameter(3, 8);
    EXPECT_EQ(event.GetParameterObject(3), nullptr);
    EXPECT_EQ(event.GetParameterCount(), 4);

    event.SetNote(QStringLiteral("source note"));
    CProcEvent copy;
    copy.SetNote(QStringLiteral("x"));
    // The copy had four parameters of its own. Afterwards it has two like its source, so CopyFrom
    // takes over the length of the list as well.
    copy.CopyFrom(event);
    EXPECT_EQ(copy.GetParameterObject(2), nullptr);
    EXPECT_EQ(copy.GetParameter(0), QVariant(QStringLiteral("one")));
    EXPECT_EQ(copy.GetNote(), QStringLiteral("source note")) << "CopyFrom copies the note";

    event.Reset();
    EXPECT_NE(event.GetParameterObject(1), nullptr);
    EXPECT_EQ(event.GetParameterObject(2), nullptr) << "Reset keeps the number of parameters";
}

TEST(ProcEventValue, ResetReturnsToDefaults)
{
    CProcEvent event(5, INFO, ProcEventToVariant(CProcEvent(6, INFO)), QStringLiteral("p"));
    event.SetContext(1, "s", "c1", "c2", "cmd");
    event.SetNumber1(3);
    event.SetNumber2(4);
    event.SetText1("t");
    event.SetNote("n");
    event.SetStatus(QUITTED);
    event.SetOrigin(AS);
    event.SetDetail(2);
    event.AddContainer("c");
    event.Reset();
    // The comparison needs a fresh event with the same time, because both events were stamped by
    // the clock at different moments. The lambda builds it in place, and the temporary lives until
    // the call has returned.
    ExpectSameWireContent(event, [&] {
        CProcEvent fresh;
        fresh.SetTime(event.GetTime());
        return fresh;
    }());
    // The note and the kind of the first parameter are checked separately: the note is not part of
    // the comparison above, and the nested event must have given way to an empty variant.
    EXPECT_TRUE(event.GetNote().isEmpty());
    EXPECT_EQ(KindOf(event, 0), IVariantType::KindVariant);
}

// ResetParameters clears the values only: the code stays, and four empty parameters remain, the
// former nested event among them as a plain variant.
TEST(ProcEventValue, ResetParametersKeepsTheirNumber)
{
    CProcEvent event(5, INFO, ProcEventToVariant(CProcEvent(6, INFO)), QStringLiteral("p"), 3, 4.5);
    event.ResetParameters();
    EXPECT_EQ(event.GetCode(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(KindOf(event, i), IVariantType::KindVariant) << i;
        EXPECT_FALSE(event.GetParameter(i).isValid()) << i;
    }
}

TEST(ProcEventValue, Containers)
{
    CProcEvent event;
    // Set takes the container list as it is, duplicates included, whereas AddContainer skips a
    // name that is already there. The comparison is case-sensitive, so b is skipped and B is
    // added.
    event.Set(1, ERROR, {}, {}, {}, {}, {"a", "b", "a"});
    event.AddContainer(QStringLiteral("b"));
    event.AddContainer(QStringLiteral("B"));
    EXPECT_EQ(event.GetContainers(), QStringList({"a", "b", "a", "B"}));
    // Only the first occurrence is removed: a, b, a, B becomes b, a, B. A name that is not in the
    // list changes nothing.
    event.RemoveContainer(QStringLiteral("a"));
    EXPECT_EQ(event.GetContainers(), QStringList({"b", "a", "B"}));
    event.RemoveContainer(QStringLiteral("zz"));
    EXPECT_EQ(event.GetContainers().size(), 3);
    event.ClearContainers();
    EXPECT_TRUE(event.GetContainers().isEmpty());
}

TEST(ProcEventValue, VariantsOfEvents)
{
    // The type must be registered under exactly this name, because it can be looked up by name and
    // appears as the variant's type name.
    EXPECT_EQ(QMetaType::fromName("CProcEvent").id(), CProcEvent::MetaTypeId());
    CProcEvent event(12, WARNING, QStringLiteral("x"));
    // The note is left out of the wire form, but a variant holds a full copy of the event, so it
    // comes back here.
    event.SetNote(QStringLiteral("kept"));
    const QVariant v = ProcEventToVariant(event);
    EXPECT_STREQ(v.typeName(), "CProcEvent");
    const CProcEvent back = ProcEventFromVariant(v);
    EXPECT_EQ(back.GetCode(), 12);
    EXPECT_EQ(back.GetNote(), QStringLiteral("kept"));
    EXPECT_EQ(ProcEventFromVariant(QVariant(12)).GetCode(), 0) << "other content gives a default event";
    EXPECT_EQ(ProcEventFromVariant(QVariant()).GetCode(), 0);
}

TEST(ProcEventValue, CreateParameterByKind)
{
    CCdrEncoder encoder;
    // Three records are written one after the other into the same buffer. The CreateParameter
    // calls below must run in the same order, since each one continues where the previous one
    // stopped. The kind itself is not in the buffer here but is passed as an argument.
    CProcEvent(3, INFO).Marshal(&encoder);
    encoder.WriteVariant(QVariant(QStringLiteral("v")));
    encoder.WriteVariant(QVariant(4));
    CCdrDecoder decoder(encoder.GetBuffer(), false, encoder.GetByteOrder());

    std::unique_ptr<IVariantType> nested(CProcEvent::CreateParameter(IVariantType::KindProcEvent, &decoder));
    std::unique_ptr<IVariantType> variant(CProcEvent::CreateParameter(IVariantType::KindVariant, &decoder));
    // A kind that is neither known value, such as 9, is read as a plain variant.
    std::unique_ptr<IVariantType> other(CProcEvent::CreateParameter(9, &decoder));
    EXPECT_FALSE(decoder.HasFailed());
    EXPECT_EQ(nested->GetKind(), IVariantType::KindProcEvent);
    EXPECT_EQ(static_cast<CProcEventType*>(nested.get())->GetEvent().GetCode(), 3);
    EXPECT_EQ(static_cast<CQVariantWrapper*>(variant.get())->GetValue(), QVariant(QStringLiteral("v")));
    EXPECT_EQ(other->GetKind(), IVariantType::KindVariant);
    EXPECT_EQ(static_cast<CQVariantWrapper*>(other.get())->GetValue(), QVariant(4));

    // Clear empties a variant but leaves a nested event as it is. Resetting the parameters of an
    // event, as tested above, therefore takes more than calling Clear on each object.
    variant->Clear();
    EXPECT_FALSE(static_cast<CQVariantWrapper*>(variant.get())->GetValue().isValid());
    nested->Clear();
    EXPECT_EQ(static_cast<CProcEventType*>(nested.get())->GetEvent().GetCode(), 3) << "a nested event is kept";
}
}

// Pins the order of the virtual methods in the interface. Inserting, removing or moving one shifts
// the entries behind it, and callers built against the earlier order would then reach the wrong
// method. The order of the array is the expected order, so a new method belongs at the end of
// both.
TEST(ProcEventInterface, OperationsKeepTheirSlots)
{
    EXPECT_EQ(VtableIndex(&IProcEvent::Marshal), 0);
    EXPECT_EQ(VtableIndex(&IProcEvent::Unmarshal), 1);
    // Slot 2 is the destructor; from slot 3 on the index is the slot number + 1.
    // clang-format off
    const std::ptrdiff_t fromSlot3[] = {
        VtableIndex(&IProcEvent::Assign),           VtableIndex(&IProcEvent::Set),
        VtableIndex(&IProcEvent::SetWithDetail),    VtableIndex(&IProcEvent::SetContext),
        VtableIndex(&IProcEvent::CopyFrom),         VtableIndex(&IProcEvent::Clone),
        VtableIndex(&IProcEvent::GetParameter),     VtableIndex(&IProcEvent::GetParameterObject),
        VtableIndex(&IProcEvent::SetParameter),     VtableIndex(&IProcEvent::GetParameterCount),
        VtableIndex(&IProcEvent::GetType),          VtableIndex(&IProcEvent::GetTypeText),
        VtableIndex(&IProcEvent::GetTypeLetter),    VtableIndex(&IProcEvent::GetStatus),
        VtableIndex(&IProcEvent::GetStatusText),    VtableIndex(&IProcEvent::GetOrigin),
        VtableIndex(&IProcEvent::GetOriginText),    VtableIndex(&IProcEvent::GetTime),
        VtableIndex(&IProcEvent::GetBatch),         VtableIndex(&IProcEvent::GetContext1),
        VtableIndex(&IProcEvent::GetSample),        VtableIndex(&IProcEvent::GetContext2),
        VtableIndex(&IProcEvent::GetCommand),       VtableIndex(&IProcEvent::GetCode),
        VtableIndex(&IProcEvent::GetDetail),        VtableIndex(&IProcEvent::GetContainers),
        VtableIndex(&IProcEvent::SetType),          VtableIndex(&IProcEvent::SetStatus),
        VtableIndex(&IProcEvent::SetOrigin),        VtableIndex(&IProcEvent::SetTime),
        VtableIndex(&IProcEvent::SetBatch),         VtableIndex(&IProcEvent::SetSample),
        VtableIndex(&IProcEvent::SetContext1),      VtableIndex(&IProcEvent::SetContext2),
        VtableIndex(&IProcEvent::SetCommand),       VtableIndex(&IProcEvent::SetCode),
        VtableIndex(&IProcEvent::SetDetail),        VtableIndex(&IProcEvent::AddContainer),
        VtableIndex(&IProcEvent::RemoveContainer),  VtableIndex(&IProcEvent::ClearContainers),
        VtableIndex(&IProcEvent::GetNote),          VtableIndex(&IProcEvent::SetNote),
        VtableIndex(&IProcEvent::IsSet),            VtableIndex(&IProcEvent::Reset),
        VtableIndex(&IProcEvent::ResetParameters),  VtableIndex(&IProcEvent::GetLogText),
        VtableIndex(&IProcEvent::GetFullText),      VtableIndex(&IProcEvent::GetMessageText),
        VtableIndex(&IProcEvent::GetShortText),     VtableIndex(&IProcEvent::GetNumber2),
        VtableIndex(&IProcEvent::SetNumber2),       VtableIndex(&IProcEvent::GetNumber1),
        VtableIndex(&IProcEvent::SetNumber1),       VtableIndex(&IProcEvent::GetText1),
        VtableIndex(&IProcEvent::SetText1),         VtableIndex(&IProcEvent::GetTypeTextTranslated),
        VtableIndex(&IProcEvent::GetTypeLetterTranslated), VtableIndex(&IProcEvent::GetStatusTextTranslated)};
    // clang-format on
    ASSERT_EQ(std::size(fromSlot3), 58u);
    // The extra 1 stands for the second table entry of the destructor. Assign at i = 0 has slot 3
    // and index 4; the last of the 58 entries, i = 57, has slot 60 and index 61.
    for (std::size_t i = 0; i < std::size(fromSlot3); ++i)
        EXPECT_EQ(fromSlot3[i], static_cast<std::ptrdiff_t>(i) + 3 + 1) << "slot " << i + 3;
}

TEST(ProcEventInterface, VariantTypeOperationsKeepTheirSlots)
{
    // Slot 0 is the destructor (two entries).
    EXPECT_EQ(VtableIndex(&IVariantType::GetKind), 2);
    // With the destructor occupying entries 0 and 1, a method in slot n has index n + 1, so Clone
    // in slot 2 is expected at 3.
    EXPECT_EQ(VtableIndex(&IVariantType::Clone), 3);
    EXPECT_EQ(VtableIndex(&IVariantType::Marshal), 4);
    EXPECT_EQ(VtableIndex(&IVariantType::Unmarshal), 5);
    EXPECT_EQ(VtableIndex(&IVariantType::Clear), 6);
}
