#pragma once
// The component classes a form description may name: how each is created, and its published
// properties and events with the way to read and write them. Named handlers that a form offers
// for binding to those events.

#include <DecorLabel/platform/Export.h>
#include <DecorLabel/platform/core/Component.h>
#include <DecorLabel/platform/core/Exception.h>
#include <DecorLabel/platform/core/Strings.h>
#include <DecorLabel/platform/text/Font.h>

#include <any>
#include <cassert>
#include <climits>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace decor::platform {

// The kind of value a property holds, which decides how a description writes and reads it.
enum class TPropertyKind {
  Integer,       // a number within Min..Max
  Boolean,       // true or false
  String,        // a text
  StringList,    // lines of text, filled in place
  Enumeration,   // one of Names, by ordinal
  Set,           // members of Names, as bits
  Color,         // an identifier or a number
  Font,          // name, height, colour, style and character set, filled in place
  Cursor,        // an identifier (crHandPoint) or a 16-bit number
  Event,         // bound to a handler by name
  ComponentRef,  // another component of the same form, by name
};

// One published property or event of a class.
struct DECORLABEL_PLATFORM_EXPORT TPropertyInfo {
  // The name a description writes ("Caption", "OnClick") and the kind of value.
  std::string Name;
  TPropertyKind Kind = TPropertyKind::Integer;
  // Integer: the values allowed, and whether they follow the screen resolution (positions
  // and sizes).
  long long Min = INT_MIN;
  long long Max = INT_MAX;
  bool Scaled = false;
  // Enumeration and Set: the identifier of each ordinal.
  std::vector<std::string> Names;
  // Event: the event type's name; ComponentRef: the class the target must have.
  std::string TypeName;

  // Integer, Boolean (0 or 1), Enumeration (ordinal), Set (bits), Color and Cursor.
  std::function<long long(const TComponent&)> GetOrdinal;
  std::function<void(TComponent&, long long)> SetOrdinal;
  // String.
  std::function<std::string(const TComponent&)> GetString;
  std::function<void(TComponent&, const std::string&)> SetString;
  // StringList and Font: the object itself.
  std::function<TStrings&(TComponent&)> Strings;
  std::function<TFont&(TComponent&)> Font;
  // Event: the handler type, binding a handler of exactly that type, and whether one is set.
  const std::type_info* EventType = nullptr;
  std::function<void(TComponent&, const std::any&)> Bind;
  std::function<bool(const TComponent&)> Assigned;
  // ComponentRef: whether a component may be the target, and the target itself.
  std::function<bool(const TComponent&)> Accepts;
  std::function<TComponent*(const TComponent&)> GetRef;
  std::function<void(TComponent&, TComponent*)> SetRef;

  // Whether a description written from the component carries the property; empty: always.
  std::function<bool(const TComponent&)> Stored;
};

// A problem that a checker finds in a text: where (0-based byte offset; 1-based line and
// column, columns in bytes) and what.
struct DECORLABEL_PLATFORM_EXPORT TTextProblem {
  // Where (see above), what, and whether two problems are the same.
  std::size_t Offset = 0;
  int Line = 1;
  int Column = 1;
  std::string Message;
  bool operator==(const TTextProblem&) const = default;
};
// Finds the problems of a property's text (a string list's lines joined by line feeds).
using TTextChecker = std::function<std::vector<TTextProblem>(std::string_view Text)>;

// Makes a component of a class, owned by Owner.
using TComponentFactory = TComponent* (*)(TComponent* Owner);

// A class as form descriptions know it: its name, base, factory, properties and events.
struct DECORLABEL_PLATFORM_EXPORT TClassInfo {
  // The class's name in descriptions ("TLabel").
  std::string Name;
  // The class whose properties this one inherits; empty for none.
  std::string Base;
  std::type_index Type = typeid(void);
  // nullptr: the class is never created (abstract). A form is created only as the root of a
  // description, by the program; inside one it is refused.
  TComponentFactory Create = nullptr;
  // The class's own properties and events, in the order they are written.
  std::vector<TPropertyInfo> Properties;
  // Checkers of text properties (its own or inherited) by name: what they find in a value
  // read from a description is a warning; the value is set all the same.
  std::map<std::string, TTextChecker> Checkers;
};

// Adds a class, or replaces the one of the same name (so registering again is harmless).
// The platform's own classes are registered before the registry is first used.
DECORLABEL_PLATFORM_EXPORT void RegisterClass(TClassInfo Info);
// The class of this name; nullptr when none is registered.
DECORLABEL_PLATFORM_EXPORT const TClassInfo* FindClass(const std::string& Name);
// The class registered for exactly this C++ type; nullptr when none is.
DECORLABEL_PLATFORM_EXPORT const TClassInfo* FindClassOf(const std::type_info& Type);
// Every registered class, in registration order.
DECORLABEL_PLATFORM_EXPORT std::vector<const TClassInfo*> RegisteredClasses();
// Inherited properties first, then the class's own.
DECORLABEL_PLATFORM_EXPORT std::vector<const TPropertyInfo*> AllProperties(const TClassInfo& Class);
DECORLABEL_PLATFORM_EXPORT const TPropertyInfo* FindProperty(const TClassInfo& Class,
                                                             const std::string& Name);
// The checker of property Name in Class, or else in the nearest base that has one; nullptr
// when none has.
DECORLABEL_PLATFORM_EXPORT const TTextChecker* FindChecker(const TClassInfo& Class,
                                                           const std::string& Name);
// The name an event type was registered with ("TNotifyEvent"); the C++ name otherwise.
DECORLABEL_PLATFORM_EXPORT std::string EventTypeName(const std::type_info& Type);
DECORLABEL_PLATFORM_EXPORT void RegisterEventType(const std::type_info& Type,
                                                  const std::string& Name);

// Builds the registration of class C as a compact table:
//   TClassBuilder<TLabel>("TLabel", "TControl")
//       .Boolean("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize)
//       .Register();
// Getters and setters are member functions or callables taking the component (const C& and
// C&). Creatable: the class gets a factory that calls new C(Owner).
template <class C>
class TClassBuilder {
 public:
  // Whether descriptions may create the class (NotCreatable: a base class).
  enum TCreation { Creatable, NotCreatable };

  // Starts the registration of C under Name, inheriting the properties of Base.
  TClassBuilder(std::string Name, std::string Base, TCreation Creation = Creatable) {
    FInfo.Name = std::move(Name);
    FInfo.Base = std::move(Base);
    FInfo.Type = typeid(C);
    if constexpr (std::is_constructible_v<C, TComponent*> && !std::is_abstract_v<C>)
      if (Creation == Creatable)
        FInfo.Create = [](TComponent* Owner) -> TComponent* { return new C(Owner); };
  }

  // An integer property within Min..Max.
  template <class G, class S>
  TClassBuilder& Integer(std::string Name, G Getter, S Setter, long long Min = INT_MIN,
                         long long Max = INT_MAX) {
    TPropertyInfo& P = Ordinal(std::move(Name), TPropertyKind::Integer, Getter, Setter);
    P.Min = Min;
    P.Max = Max;
    return *this;
  }
  // A position or size: any integer (Min: 0 for a size), scaled with the screen resolution.
  template <class G, class S>
  TClassBuilder& Scaled(std::string Name, G Getter, S Setter, long long Min = INT_MIN) {
    Integer(std::move(Name), Getter, Setter, Min);
    FInfo.Properties.back().Scaled = true;
    return *this;
  }
  template <class G, class S>
  TClassBuilder& Boolean(std::string Name, G Getter, S Setter) {
    Ordinal(std::move(Name), TPropertyKind::Boolean, Getter, Setter);
    return *this;
  }
  template <class G, class S>
  TClassBuilder& Enumeration(std::string Name, std::vector<std::string> Names, G Getter, S Setter) {
    Ordinal(std::move(Name), TPropertyKind::Enumeration, Getter, Setter).Names = std::move(Names);
    return *this;
  }
  // A TSet of an enumeration whose ordinals are named by Names.
  template <class G, class S>
  TClassBuilder& Set(std::string Name, std::vector<std::string> Names, G Getter, S Setter) {
    using TSetType = std::decay_t<std::invoke_result_t<G, const C&>>;
    TPropertyInfo& P = Add(std::move(Name), TPropertyKind::Set);
    const int Count = static_cast<int>(Names.size());
    P.Names = std::move(Names);
    P.GetOrdinal = [Getter, Count](const TComponent& X) {
      const TSetType Members = std::invoke(Getter, Of(X));
      long long Bits = 0;
      for (int I = 0; I < Count; ++I)
        if (Members.Contains(MemberOf<TSetType>(I))) Bits |= 1LL << I;
      return Bits;
    };
    P.SetOrdinal = [Setter, Count](TComponent& X, long long Bits) {
      TSetType Members;
      for (int I = 0; I < Count; ++I)
        if (Bits & (1LL << I)) Members.Include(MemberOf<TSetType>(I));
      std::invoke(Setter, Of(X), Members);
    };
    return *this;
  }
  template <class G, class S>
  TClassBuilder& Color(std::string Name, G Getter, S Setter) {
    Ordinal(std::move(Name), TPropertyKind::Color, Getter, Setter);
    return *this;
  }
  template <class G, class S>
  TClassBuilder& Cursor(std::string Name, G Getter, S Setter) {
    Ordinal(std::move(Name), TPropertyKind::Cursor, Getter, Setter);
    return *this;
  }
  template <class G, class S>
  TClassBuilder& String(std::string Name, G Getter, S Setter) {
    TPropertyInfo& P = Add(std::move(Name), TPropertyKind::String);
    P.GetString = [Getter](const TComponent& X) { return std::string(std::invoke(Getter, Of(X))); };
    P.SetString = [Setter](TComponent& X, const std::string& V) { std::invoke(Setter, Of(X), V); };
    return *this;
  }
  // Access gives the component's own list (const-free), which a description fills in place.
  template <class A>
  TClassBuilder& Strings(std::string Name, A Access) {
    Add(std::move(Name), TPropertyKind::StringList).Strings = [Access](TComponent& X) -> TStrings& {
      return std::invoke(Access, Of(X));
    };
    return *this;
  }
  template <class A>
  TClassBuilder& Font(std::string Name, A Access) {
    Add(std::move(Name), TPropertyKind::Font).Font = [Access](TComponent& X) -> TFont& {
      return std::invoke(Access, Of(X));
    };
    return *this;
  }
  // An event member of type F (a std::function), whose type is called TypeName in messages.
  template <class B, class F>
  TClassBuilder& Event(std::string Name, const std::string& TypeName, F B::*Member) {
    RegisterEventType(typeid(F), TypeName);
    TPropertyInfo& P = Add(std::move(Name), TPropertyKind::Event);
    P.TypeName = TypeName;
    P.EventType = &typeid(F);
    P.Bind = [Member](TComponent& X, const std::any& Handler) {
      Of(X).*Member = std::any_cast<const F&>(Handler);
    };
    P.Assigned = [Member](const TComponent& X) { return static_cast<bool>(Of(X).*Member); };
    return *this;
  }
  // A reference to another component of the form, of class R (registered as TypeName).
  template <class R, class G, class S>
  TClassBuilder& Reference(std::string Name, const std::string& TypeName, G Getter, S Setter) {
    TPropertyInfo& P = Add(std::move(Name), TPropertyKind::ComponentRef);
    P.TypeName = TypeName;
    P.Accepts = [](const TComponent& Target) { return dynamic_cast<const R*>(&Target) != nullptr; };
    P.GetRef = [Getter](const TComponent& X) -> TComponent* { return std::invoke(Getter, Of(X)); };
    P.SetRef = [Setter](TComponent& X, TComponent* Target) {
      std::invoke(Setter, Of(X), dynamic_cast<R*>(Target));
    };
    return *this;
  }
  // The last property added is written only when Stored says so.
  template <class P>
  TClassBuilder& StoredWhen(P Stored) {
    FInfo.Properties.back().Stored = [Stored](const TComponent& X) {
      return std::invoke(Stored, Of(X));
    };
    return *this;
  }

  // Property Name (a String or StringList, the class's own or inherited) is checked by Checker
  // when a description gives it.
  TClassBuilder& Checked(const std::string& Name, TTextChecker Checker) {
    FInfo.Checkers[Name] = std::move(Checker);
    return *this;
  }

  // Adds the class to the registry (RegisterClass).
  void Register() { RegisterClass(std::move(FInfo)); }

 private:
  static C& Of(TComponent& X) {
    assert(dynamic_cast<C*>(&X) && "property of a class registered for another");
    return static_cast<C&>(X);
  }
  static const C& Of(const TComponent& X) {
    assert(dynamic_cast<const C*>(&X) && "property of a class registered for another");
    return static_cast<const C&>(X);
  }
  template <class T>
  struct TSetMember;
  template <class E>
  struct TSetMember<TSet<E>> {
    using Type = E;
  };
  template <class TSetType>
  static auto MemberOf(int Ordinal) {
    return static_cast<typename TSetMember<TSetType>::Type>(Ordinal);
  }

  TPropertyInfo& Add(std::string Name, TPropertyKind Kind) {
    TPropertyInfo& P = FInfo.Properties.emplace_back();
    P.Name = std::move(Name);
    P.Kind = Kind;
    return P;
  }
  template <class G, class S>
  TPropertyInfo& Ordinal(std::string Name, TPropertyKind Kind, G Getter, S Setter) {
    using V = std::decay_t<std::invoke_result_t<G, const C&>>;
    TPropertyInfo& P = Add(std::move(Name), Kind);
    P.GetOrdinal = [Getter](const TComponent& X) {
      return static_cast<long long>(std::invoke(Getter, Of(X)));
    };
    P.SetOrdinal = [Setter](TComponent& X, long long Value) {
      std::invoke(Setter, Of(X), static_cast<V>(Value));
    };
    return P;
  }

  TClassInfo FInfo;
};

// The methods a form offers to its description, by name, each with its event type.
//   Handlers.Add("btShowDlgClick", TNotifyEvent([this](TObject* S) { btShowDlgClick(S); }));
// What a form class offers its description: handlers by name for the events, and fields that
// receive the components of their names.
class DECORLABEL_PLATFORM_EXPORT THandlerTable {
 public:
  // A handler offered to the description.
  struct THandler {
    std::any Function;                     // the std::function
    const std::type_info* Type = nullptr;  // its type
  };
  // A field that receives a component of the description.
  struct TField {
    std::string Name;                      // the component's name in the description
    const std::type_info* Type = nullptr;  // the field's class
    // Stores Found in the field; false when Found is missing or not of the field's class.
    std::function<bool(TComponent* Found)> Bind;
  };

  // Handler must be the exact std::function type of the events it is meant for. Raises
  // EInvalidOperation when Name is taken.
  template <class R, class... A>
  void Add(const std::string& Name, std::function<R(A...)> Handler) {
    AddHandler(Name, THandler{std::any(std::move(Handler)), &typeid(std::function<R(A...)>)});
  }
  // nullptr when no handler has this name.
  const THandler* Find(const std::string& Name) const;

  // Field receives the component named Name once every component is created, before any
  // Loaded runs, so that Loaded and OnCreate may use it. A missing component or one of
  // another class than T makes the read fail.
  template <class T>
  void AddField(const std::string& Name, T*& Field) {
    FFields.push_back(TField{Name, &typeid(T), [&Field](TComponent* Found) {
                               Field = dynamic_cast<T*>(Found);
                               return Field != nullptr;
                             }});
  }
  const std::vector<TField>& Fields() const { return FFields; }

 private:
  void AddHandler(const std::string& Name, THandler Handler);
  std::map<std::string, THandler> FHandlers;
  std::vector<TField> FFields;
};

}  // namespace decor::platform
