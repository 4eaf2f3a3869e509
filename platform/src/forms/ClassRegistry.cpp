/*
 * Keeps the table of registered classes and the names of event types, and answers lookups by name
 * or C++ type. Registration writes straight to Storage, while lookups go through Registry, which
 * has the platform's classes registered first. Inherited properties and checkers are found by
 * following base names from class to class. Lookups return pointers into the table, so registering
 * a further class can invalidate them when the vector grows. Handler tables, at the end, are
 * separate from this registry.
 */
#include <DecorLabel/platform/forms/ClassRegistry.h>

#include "PlatformClasses.h"

#include <algorithm>

namespace decor::platform {

namespace {

struct TRegistry {
  std::vector<TClassInfo> Classes;
  std::map<std::type_index, std::string> EventTypes;
};

// Registration uses this and not Registry, so that it can also run while RegisterPlatformClasses
// is at work; entering Registry again then would re-enter the initialisation of its static.
TRegistry& Storage() {
  static TRegistry Registry;
  return Registry;
}

// The registry with the platform's classes in it: they are there before any lookup.
TRegistry& Registry() {
  // The comma expression makes the registration part of a static's initialisation, so it runs
  // once, on the first lookup.
  static const bool PlatformRegistered = (RegisterPlatformClasses(), true);
  (void)PlatformRegistered;
  return Storage();
}

}  // namespace

void RegisterClass(TClassInfo Info) {
  auto& Classes = Storage().Classes;
  const auto Same = std::find_if(Classes.begin(), Classes.end(),
                                 [&](const TClassInfo& C) { return C.Name == Info.Name; });
  // A class registered again under its name replaces the old entry in place, so it keeps its
  // position and pointers to it stay valid.
  if (Same != Classes.end())
    *Same = std::move(Info);
  else
    Classes.push_back(std::move(Info));
}

const TClassInfo* FindClass(const std::string& Name) {
  for (const TClassInfo& C : Registry().Classes)
    if (C.Name == Name) return &C;
  return nullptr;
}

const TClassInfo* FindClassOf(const std::type_info& Type) {
  // Matches the exact type only; an object of an unregistered derived class does not find its base
  // here.
  for (const TClassInfo& C : Registry().Classes)
    if (C.Type == std::type_index(Type)) return &C;
  return nullptr;
}

std::vector<const TClassInfo*> RegisteredClasses() {
  std::vector<const TClassInfo*> Result;
  for (const TClassInfo& C : Registry().Classes) Result.push_back(&C);
  return Result;
}

namespace {

// Class and its bases, the class first.
std::vector<const TClassInfo*> ClassChain(const TClassInfo& Class) {
  std::vector<const TClassInfo*> Chain;
  // A base named but not registered ends the chain; a cycle cannot pass the class count.
  for (const TClassInfo* C = &Class; C && Chain.size() <= Registry().Classes.size();
       C = FindClass(C->Base))
    Chain.push_back(C);
  return Chain;
}

}  // namespace

std::vector<const TPropertyInfo*> AllProperties(const TClassInfo& Class) {
  const std::vector<const TClassInfo*> Chain = ClassChain(Class);
  std::vector<const TPropertyInfo*> Result;
  // The chain starts at the class itself, so walking it backwards lists the properties of the
  // furthest base first.
  for (auto It = Chain.rbegin(); It != Chain.rend(); ++It)
    for (const TPropertyInfo& P : (*It)->Properties) Result.push_back(&P);
  return Result;
}

const TPropertyInfo* FindProperty(const TClassInfo& Class, const std::string& Name) {
  // Because bases come first, a base's property wins over one of the same name in a derived class.
  for (const TPropertyInfo* P : AllProperties(Class))
    if (P->Name == Name) return P;
  return nullptr;
}

const TTextChecker* FindChecker(const TClassInfo& Class, const std::string& Name) {
  // Goes the other way from FindProperty: the class comes before its bases, so its own checker
  // overrides an inherited one.
  for (const TClassInfo* C : ClassChain(Class)) {
    const auto It = C->Checkers.find(Name);
    if (It != C->Checkers.end()) return &It->second;
  }
  return nullptr;
}

std::string EventTypeName(const std::type_info& Type) {
  const auto& Types = Registry().EventTypes;
  const auto It = Types.find(std::type_index(Type));
  // An event type without a registered name is shown by its demangled C++ name.
  return It != Types.end() ? It->second : DemangledName(Type);
}

void RegisterEventType(const std::type_info& Type, const std::string& Name) {
  Storage().EventTypes[std::type_index(Type)] = Name;
}

const THandlerTable::THandler* THandlerTable::Find(const std::string& Name) const {
  const auto It = FHandlers.find(Name);
  return It != FHandlers.end() ? &It->second : nullptr;
}

void THandlerTable::AddHandler(const std::string& Name, THandler Handler) {
  // emplace never overwrites, so the handler added first stays in the table when a second one
  // raises.
  if (!FHandlers.emplace(Name, std::move(Handler)).second)
    throw EInvalidOperation("Handler " + Name + " is added twice");
}

}  // namespace decor::platform
