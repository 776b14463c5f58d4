#pragma once

#include "CBaseContainerSerialize.h"

#include <iterator>

// The container for standard-like lists (QStringList, std::list, std::vector,
// and list classes with push_back and forward iteration).
template<typename TList>
class CContainerSerialize : public CBaseContainerSerialize<TList, typename TList::value_type>
{
public:
    using Elem = typename TList::value_type;
    using CBaseContainerSerialize<TList, Elem>::CBaseContainerSerialize;

    void AppendElement(const Elem& element) override
    {
        if (this->m_pList)
            this->m_pList->push_back(element);
    }
    Elem GetElement(std::size_t position) const override
    {
        auto it = std::begin(*this->m_pList);
        std::advance(it, position);
        return *it;
    }
};
