/*
 * Compares two process events field by field through the IProcEvent interface and reports each
 * difference as a GoogleTest failure. Parameters that hold nested events are compared by
 * recursion, and the where text grows with each level, so a failure names the path to it. The note
 * is not compared; tests that care about it check it themselves.
 */
#pragma once

#include "core/procevent/CProcEvent.h"
#include "core/procevent/CProcEventType.h"
#include "core/procevent/CQVariantWrapper.h"

#include <gtest/gtest.h>

// Expects two events to agree in every field that travels, parameters
// included (nested events compared the same way).
inline void ExpectSameWireContent(const IProcEvent& a, const IProcEvent& b, const std::string& where = "event")
{
    SCOPED_TRACE(where);
    EXPECT_EQ(a.GetType(), b.GetType());
    EXPECT_EQ(a.GetStatus(), b.GetStatus());
    EXPECT_EQ(a.GetOrigin(), b.GetOrigin());
    EXPECT_EQ(a.GetDetail(), b.GetDetail());
    EXPECT_EQ(a.GetTime(), b.GetTime());
    EXPECT_EQ(a.GetBatch(), b.GetBatch());
    EXPECT_EQ(a.GetSample(), b.GetSample());
    EXPECT_EQ(a.GetContext1(), b.GetContext1());
    EXPECT_EQ(a.GetContext2(), b.GetContext2());
    EXPECT_EQ(a.GetCommand(), b.GetCommand());
    EXPECT_EQ(a.GetCode(), b.GetCode());
    EXPECT_EQ(a.GetContainers(), b.GetContainers());
    EXPECT_EQ(a.GetNumber1(), b.GetNumber1());
    EXPECT_EQ(a.GetText1(), b.GetText1());
    EXPECT_EQ(a.GetNumber2(), b.GetNumber2());
    // The parameters are examined through their objects, because GetParameter answers an invalid
    // QVariant both for an absent parameter and for an empty one.
    for (int i = 0; i < 4; ++i) {
        const IVariantType* pa = a.GetParameterObject(i);
        const IVariantType* pb = b.GetParameterObject(i);
        // An ASSERT leaves only the current call, so a mismatch in a nested event does not stop
        // the comparison of the outer one.
        ASSERT_EQ(pa == nullptr, pb == nullptr) << "parameter " << i;
        if (pa == nullptr)
            continue;
        ASSERT_EQ(pa->GetKind(), pb->GetKind()) << "parameter " << i;
        if (pa->GetKind() == IVariantType::KindProcEvent) {
            // The cast relies on the kind having been compared just before.
            ExpectSameWireContent(static_cast<const CProcEventType*>(pa)->GetEvent(),
                                  static_cast<const CProcEventType*>(pb)->GetEvent(),
                                  where + " > parameter " + std::to_string(i));
        } else {
            const QVariant va = a.GetParameter(i);
            const QVariant vb = b.GetParameter(i);
            EXPECT_EQ(va.metaType(), vb.metaType()) << "parameter " << i;
            EXPECT_EQ(va, vb) << "parameter " << i;
        }
    }
}
