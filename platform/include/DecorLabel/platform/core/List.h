#pragma once
// TList: an ordered list of object pointers that may own its items.

#include <cassert>
#include <cstddef>
#include <memory>
#include <vector>

namespace decor::platform {

template <class T>
// A list of pointers, which may own (and so delete) what it holds.
class TList {
 public:
  // An owning list deletes its items when they are removed or the list is destroyed.
  explicit TList(bool OwnsObjects = false) : FOwnsObjects(OwnsObjects) {}
  TList(const TList&) = delete;
  TList& operator=(const TList&) = delete;
  ~TList() { Clear(); }

  // The number of items, and the item at Index (0-based; asserted to be in range).
  int Count() const { return static_cast<int>(FItems.size()); }
  T* Items(int Index) const {
    assert(Index >= 0 && Index < Count() && "TList index out of range");
    return FItems[static_cast<std::size_t>(Index)];
  }
  // Appends Item and returns its index.
  int Add(T* Item) {
    FItems.push_back(Item);
    return Count() - 1;
  }
  // The index of Item, or -1.
  int IndexOf(const T* Item) const {
    for (int I = 0; I < Count(); ++I)
      if (FItems[static_cast<std::size_t>(I)] == Item) return I;
    return -1;
  }
  // Removes the item at Index (deleting it when the list owns its items).
  void Delete(int Index) {
    T* Item = Items(Index);
    FItems.erase(FItems.begin() + Index);
    if (FOwnsObjects) delete Item;
  }
  // Removes every item, front to back (deleting them when the list owns them).
  void Clear() {
    std::vector<T*> Old;
    Old.swap(FItems);
    if (FOwnsObjects)
      for (T* Item : Old) delete Item;
  }
  // Whether the list deletes the items it lets go of.
  bool OwnsObjects() const { return FOwnsObjects; }

 private:
  std::vector<T*> FItems;
  bool FOwnsObjects;
};

}  // namespace decor::platform
