#pragma once
// A list of records it owns, in the order the program keeps them. The
// program's global lists (owners, payment accounts, prescriptions, ...) are
// lists of this kind; deleting an entry deletes its record.
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

template <typename T>
class OwningList {
public:
    OwningList() = default;
    OwningList(const OwningList&) = delete;
    OwningList& operator=(const OwningList&) = delete;
    OwningList(OwningList&&) noexcept = default;
    OwningList& operator=(OwningList&&) noexcept = default;

    int Count() const { return int(items_.size()); }
    bool isEmpty() const { return items_.empty(); }

    T* Items(int index) const { return items_.at(std::size_t(index)).get(); }
    T* operator[](int index) const { return Items(index); }

    // Takes ownership; returns the new entry's index.
    int Add(std::unique_ptr<T> item)
    {
        items_.push_back(std::move(item));
        return Count() - 1;
    }
    int Add(T* item) { return Add(std::unique_ptr<T>(item)); }

    void Insert(int index, std::unique_ptr<T> item)
    {
        items_.insert(items_.begin() + index, std::move(item));
    }

    // Deletes the record and closes the gap.
    void Delete(int index) { items_.erase(items_.begin() + index); }

    // Gives up the record without deleting it.
    std::unique_ptr<T> Take(int index)
    {
        auto item = std::move(items_.at(std::size_t(index)));
        items_.erase(items_.begin() + index);
        return item;
    }

    // Puts a new record in the place of the old one, deleting the old one.
    void Replace(int index, std::unique_ptr<T> item) { items_.at(std::size_t(index)) = std::move(item); }

    void Exchange(int a, int b) { std::swap(items_.at(std::size_t(a)), items_.at(std::size_t(b))); }

    int IndexOf(const T* item) const
    {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == item)
                return int(i);
        return -1;
    }

    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<std::unique_ptr<T>> items_;
};
