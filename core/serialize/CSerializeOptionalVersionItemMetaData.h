#pragma once

#include "CSerializeVersionItemMetaData.h"

// A version item that is left out of an unchanged object that was never read.
class CSerializeOptionalVersionItemMetaData : public CSerializeVersionItemMetaData
{
public:
    using CSerializeVersionItemMetaData::CSerializeVersionItemMetaData;

    bool ShouldWrite() override;
};
