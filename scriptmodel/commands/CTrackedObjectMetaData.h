#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/serialize/CSerializeItemObjectMetaData.h"

namespace SCRIPTMODEL_NS
{
// Item meta data of a member object that counts as changed only when its
// tracked items differ from the saved copy (T::IsTrackedEqual).
template<typename T>
class CTrackedObjectMetaData : public CSerializeItemObjectMetaData<T>
{
public:
    using CSerializeItemObjectMetaData<T>::CSerializeItemObjectMetaData;

    bool IsChanged() override { return this->m_pMember && !this->m_pMember->IsTrackedEqual(this->m_savedValue); }
};
} // namespace SCRIPTMODEL_NS
