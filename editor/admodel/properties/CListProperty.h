#pragma once

#include "editor/admodel/properties/CListTypeProperty.h"
#include "editor/admodel/properties/COwnerBinding.h"
#include "editor/admodel/properties/PropertyTypeName.h"

#include <algorithm>

namespace AcsEditor
{
// A list property that stands for one list of an owner: the owner's getter and
// setter exchange whole lists (copies), the owner's validators judge the list.
// It holds no list of its own.
//
// The creator binds it right after construction: a getter form, a setter form,
// the validators, and the owner last.
template<typename Owner, typename Item>
class CListProperty : public CListTypeProperty<Item>, public COwnerBinding<Owner, QList<Item>>
{
public:
    using List = QList<Item>;
    using ValidatorMethod = typename COwnerBinding<Owner, List>::ValidatorMethod;

    explicit CListProperty(const QString& name) : CListTypeProperty<Item>(name) { this->RegisterPropertyType(); }

    // The duplicate rule of the single-value properties; adding a validator
    // does not validate the list again.
    void AddValidator(ValidatorMethod method, const QString& name, const QString& caption, bool enabled = true)
    {
        this->m_validators.Add(method, name, caption, enabled);
    }
    void SetValidatorEnabled(const QString& name, bool enabled)
    {
        this->m_validators.SetEnabled(name, enabled, [this] { UpdateStatus(); });
    }

    void UpdateStatus() override
    {
        if (!this->GetOwner())
            return;
        UpdateStatusForValue(ReadList());
    }
    void DisableValidator(const QString& name) override { SetValidatorEnabled(name, false); }
    void EnableValidator(const QString& name) override { SetValidatorEnabled(name, true); }
    QString GetValueTypeName() const override { return TypeNameOf<Item>(); }
    QString GetOwnerTypeName() const override { return TypeNameOf<Owner>(); }

    List SetList(const List& list) override
    {
        ChangeList(list);
        return GetList();
    }
    List GetList() const override { return ReadList(); }
    bool IsSameList(const List& list) const override
    {
        const List current = ReadList();
        if (current.size() != list.size())
            return false;
        return std::all_of(current.cbegin(), current.cend(), [&current, &list](const Item& item) {
            return CountEqualItems(current, item) == CountEqualItems(list, item);
        });
    }
    QList<CValidationResult> Validate(const List& list) const override
    {
        return this->ValidateValue(list, this->GetName(), GetOwnerTypeName());
    }

    // How many items of the list equal the item.
    static int CountEqualItems(const List& list, const Item& item)
    {
        return static_cast<int>(
            std::count_if(list.cbegin(), list.cend(), [&item](const Item& other) { return other == item; }));
    }

    // The owner's list; empty without an owner or a getter.
    List ReadList() const { return this->ReadOwnerValue(); }
    void UpdateStatusForValue(const List& list) { this->StoreValidationResults(Validate(list)); }
    // A list the owner holds already (in any order) changes nothing. Otherwise
    // the list is written, the change announced (PropertyChanged) and the given
    // list validated (PropertyStatuschanged); an owner that stores the list in
    // another form does not change what was judged.
    void ChangeList(const List& list)
    {
        if (IsSameList(list))
            return;
        this->WriteOwnerValue(list);
        this->NotifyPropertyChanged();
        UpdateStatusForValue(list);
    }
};
}
