/*
 * Exercises the component base: ownership and the order of freeing, notices to components that
 * point at a freed one, names, access to properties and methods by name, and the class registry.
 * Probe components append to one shared trace string as they are destroyed or notified, so the
 * order of events is compared as a single text. Refusals are checked by exception type and often
 * by the exact message.
 */
#include "rtl/Classes.h"

#include <gtest/gtest.h>

#include <limits>

#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

using namespace rtl;

namespace {

// Records its own destruction and the frees it is told about; may hold one reference to a peer.
class TProbe : public TComponent {
 public:
  // The trace may be null, which turns recording off; otherwise it must outlive the probe, whose
  // destructor still writes to it. The name is set after the base constructor has joined the
  // owner, so a name the owner already has is refused here.
  TProbe(TComponent* owner, const std::string& name, std::string* trace) : TComponent(owner), trace_(trace) {
    SetName(name);
  }
  ~TProbe() override {
    if (peer) peer->Tag = -1;  // would be a use after free if the notification were missing
    // This body runs before the base destructor frees the owned components, so an owner's entry
    // comes ahead of those of its children.
    if (trace_) *trace_ += "~" + Name() + ";";
  }
  std::string ClassName() const override { return "TProbe"; }
  bool InheritsFrom(const std::string& className) const override {
    // Answers for its own name ignoring case and leaves the ancestors to the base class.
    return SameName(className, "TProbe") || TComponent::InheritsFrom(className);
  }
  void FreeNotification(TComponent* freed) override {
    // The freed component is compared by address and not read: its derived part is already
    // destroyed when the notice arrives, as the traces below show. Clearing peer keeps the
    // destructor from writing through it.
    if (freed == peer) {
      peer = nullptr;
      if (trace_) *trace_ += Name() + " lost peer;";
    }
  }
  TComponent* peer = nullptr;

 private:
  std::string* trace_;
};

TEST(Component, OwnerFreesInReverseOrderOfCreation) {
  std::string trace;
  auto* owner = new TProbe(nullptr, "Owner", &trace);
  new TProbe(owner, "A", &trace);
  auto* b = new TProbe(owner, "B", &trace);
  auto* c = new TProbe(owner, "C", &trace);
  new TProbe(c, "C1", &trace);
  new TProbe(c, "C2", &trace);
  EXPECT_EQ(owner->ComponentCount(), 3);
  EXPECT_EQ(b->Owner(), owner);

  delete b;  // by hand: leaves its owner's list
  EXPECT_EQ(owner->ComponentCount(), 2);
  EXPECT_EQ(owner->FindComponent("B"), nullptr);
  // Drops the entry that deleting B left, so that the trace holds the owner's destruction alone.
  trace.clear();
  delete owner;
  // C was made after A, so it goes first and frees its own children, C2 before C1, before A's turn
  // comes.
  EXPECT_EQ(trace, "~Owner;~C;~C2;~C1;~A;");
}

TEST(Component, FreedComponentIsNotifiedThroughTheWholeTree) {
  // Declared outside the block, since the probes write to it while the block is being left.
  std::string trace;
  {
    TProbe form(nullptr, "Form", &trace);
    auto* early = new TProbe(&form, "Early", &trace);
    auto* panel = new TProbe(&form, "Panel", &trace);
    auto* inner = new TProbe(panel, "Inner", &trace);
    auto* late = new TProbe(&form, "Late", &trace);
    early->peer = late;  // an earlier component pointing at a later one: freed before it
    inner->peer = early;
    form.peer = inner;
    // Inner belongs to Panel, yet Form, two levels up, has to hear of it and drop its peer.
    delete inner;
    EXPECT_EQ(form.peer, nullptr);
    EXPECT_EQ(panel->ComponentCount(), 0);
    inner = new TProbe(panel, "Inner", &trace);
    // Inner now points across the tree at a component owned by Form, so its notice has to reach
    // below Form's direct children.
    inner->peer = late;
    trace.clear();
  }
  // Late goes first and everyone still alive hears of it, nested ones included.
  EXPECT_EQ(trace, "~Form;~Late;Early lost peer;Inner lost peer;~Panel;~Inner;~Early;");
}

TEST(Component, NamesAreIdentifiersUniqueIgnoringCase) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("btnAceptar");
  EXPECT_EQ(owner.FindComponent("BTNACEPTAR"), a);
  EXPECT_EQ(owner.FindComponent("btnAceptarX"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);  // unnamed components are not found by ""
  a->SetName("BtnAceptar");                      // its own name in another case
  EXPECT_EQ(a->Name(), "BtnAceptar");
  try {
    b->SetName("btnaceptar");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "A component named btnaceptar already exists");
  }
  // The refused name left the old, empty one in place.
  EXPECT_EQ(b->Name(), "");

  // Renaming replaces the previous name, and the empty string is allowed because it makes a
  // component unnamed again. Only ASCII letters count, so peña is refused below.
  for (const char* good : {"A1", "_x", "", "QryNmContrcod_carg"}) EXPECT_NO_THROW(b->SetName(good)) << good;
  for (const char* bad : {"1A", "a b", "peña", "a-b", " a"}) EXPECT_THROW(b->SetName(bad), Exception) << bad;

  // Taking in a component whose name the new owner already has is refused.
  TComponent other(nullptr);
  TComponent stray(nullptr);
  // Without an owner there is nothing to clash with; the check comes on insertion, where
  // btnAceptar meets BtnAceptar.
  stray.SetName("btnAceptar");
  EXPECT_THROW(owner.InsertComponent(&stray), Exception);
  other.InsertComponent(&stray);
  EXPECT_EQ(stray.Owner(), &other);
  other.RemoveComponent(&stray);
  EXPECT_EQ(stray.Owner(), nullptr);
}

TEST(Component, PropertiesAndEventsByName) {
  TProbe p(nullptr, "", nullptr);
  TPropValue name;
  name.kind = TPropValue::Kind::Ident;
  name.s = "Probe1";
  p.SetProperty("Name", name);
  TPropValue tag;
  // The kind is left at its default, which is read as an integer.
  tag.i = 7;
  p.SetProperty("tag", tag);
  EXPECT_EQ(p.Name(), "Probe1");
  EXPECT_EQ(p.Tag, 7);
  try {
    p.SetProperty("Caption", name);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Property Caption does not exist in TProbe");
  }
  try {
    p.SetEvent("OnClick", {});
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Event OnClick does not exist in TProbe");
  }
  EXPECT_THROW(p.SetReference("DataSource", nullptr), Exception);
  EXPECT_THROW(p.SetProperty("Tag", name), EConvertError);  // an identifier is no number
  EXPECT_FALSE(p.FindMethod("Anything").has_value());

  EXPECT_TRUE(p.InheritsFrom("tprobe"));
  EXPECT_TRUE(p.InheritsFrom("TComponent"));
  EXPECT_TRUE(p.InheritsFrom("TObject"));
  EXPECT_FALSE(p.InheritsFrom("TForm"));
}

TEST(PropValue, AccessorsRefuseTheWrongKind) {
  TPropValue f;
  f.kind = TPropValue::Kind::Float;
  f.f = 2.75L;
  // The fraction is cut, not rounded: 2.75 gives 2.
  EXPECT_EQ(f.AsInt(), 2);
  EXPECT_EQ(f.AsFloat(), 2.75L);
  // 0x1p63 is one past the largest signed 64-bit integer. Converting such a value or a NaN to an
  // integer is undefined in C++, so AsInt has to test the range first.
  for (long double beyond : {-1e21L, 0x1p63L, std::numeric_limits<long double>::quiet_NaN()}) {
    TPropValue big = f;
    big.f = beyond;
    EXPECT_THROW(big.AsInt(), EConvertError) << static_cast<double>(beyond);
  }
  TPropValue ident;
  ident.kind = TPropValue::Kind::Ident;
  ident.s = "true";
  EXPECT_TRUE(ident.AsBool());
  EXPECT_EQ(ident.AsText(), "true");
  TPropValue list;
  list.kind = TPropValue::Kind::List;
  TPropValue item;
  item.kind = TPropValue::Kind::String;
  item.s = "Sí";
  list.list = {item, item};
  EXPECT_EQ(list.AsStrings(), (std::vector<std::string>{"Sí", "Sí"}));
  EXPECT_THROW(list.AsText(), EConvertError);
  EXPECT_THROW(item.AsInt(), EConvertError);
  EXPECT_THROW(item.AsBool(), EConvertError);
  EXPECT_THROW(item.AsStrings(), EConvertError);
  EXPECT_THROW(f.AsText(), EConvertError);
  // A single item that is not text makes the whole list unreadable as strings.
  list.list.push_back(f);
  EXPECT_THROW(list.AsStrings(), EConvertError);
}

// A form-like class with its published-method table.
class TFrmProbe : public TComponent {
 public:
  using TComponent::TComponent;
  std::string trace;
  void FormCreate(TObject* sender) { trace += "FormCreate(" + sender->ClassName() + ");"; }
  int Twice(int v) const { return v * 2; }
  std::any FindMethod(const std::string& name) override {
    // Built once and shared by all instances, which is why Find is given the object to bind. Names
    // missing from the table go on to the base class.
    static const TPublished<TFrmProbe> table{{"FormCreate", &TFrmProbe::FormCreate}, {"Twice", &TFrmProbe::Twice}};
    auto m = table.Find(this, name);
    return m.has_value() ? m : TComponent::FindMethod(name);
  }
};

TEST(PublishedMethods, BindByNameAndCheckTheSignature) {
  TFrmProbe form(nullptr);
  const std::any create = form.FindMethod("formcreate");
  ASSERT_TRUE(create.has_value());
  auto onCreate = HandlerAs<TNotifyEvent>(create, "OnCreate");
  onCreate(&form);
  // The sender is the form itself, and TFrmProbe does not override ClassName, so the base class's
  // name appears.
  EXPECT_EQ(form.trace, "FormCreate(TComponent);");
  EXPECT_EQ(HandlerAs<std::function<int(int)>>(form.FindMethod("Twice"), "OnCalc")(21), 42);
  EXPECT_FALSE(form.FindMethod("FormDestroy").has_value());
  try {
    // The method takes a TObject*, so asking for a handler that takes an int is refused when
    // binding, not when calling.
    HandlerAs<std::function<void(int)>>(create, "OnChange");
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Handler for OnChange has the wrong signature");
  }
  EXPECT_THROW(HandlerAs<TNotifyEvent>(std::any(), "OnClick"), Exception);
}

// A form takes the components its resource declared by name and class; a missing one or one of
// another class is an error naming the owner, never a null pointer.
TEST(Component, FindPublishedTakesByNameAndClassOrRaises) {
  TComponent form(nullptr);
  form.SetName("FrmProbe");
  auto* probe = new TProbe(&form, "EdtProbe", nullptr);
  new TFrmProbe(&form);
  // The constructor takes no name here, so the component is reached by index: 0 is the first
  // created, 1 this one.
  form.Components(1)->SetName("Other");
  EXPECT_EQ(FindPublished<TProbe>(form, "edtprobe"), probe);
  EXPECT_EQ(FindPublished<TComponent>(form, "Other"), form.Components(1));
  // Other exists but is a TFrmProbe, Missing does not exist; both give the same message.
  for (const char* name : {"Other", "Missing"}) {
    try {
      FindPublished<TProbe>(form, name);
      ADD_FAILURE() << name << " was taken";
    } catch (const Exception& e) {
      EXPECT_EQ(std::string(e.what()),
                std::string("TComponent FrmProbe has no component ") + name + " of the expected class");
    }
  }
}

// A stored reference is taken as the class its property needs: none stays none, another class is
// refused with the property's own words.
TEST(Component, ReferenceAsTakesTheClassOrRefuses) {
  TComponent form(nullptr);
  auto* probe = new TProbe(&form, "Probe", nullptr);
  auto* plain = new TComponent(&form);
  plain->SetName("Plain");
  EXPECT_EQ(ReferenceAs<TProbe>(nullptr, "is not a probe"), nullptr);
  EXPECT_EQ(ReferenceAs<TProbe>(probe, "is not a probe"), probe);
  try {
    ReferenceAs<TProbe>(plain, "is not a probe");
    ADD_FAILURE() << "a plain component was taken as a probe";
  } catch (const Exception& e) {
    // The message is the component's name followed by the words passed in.
    EXPECT_STREQ(e.what(), "Plain is not a probe");
  }
}

TEST(ClassRegistry, FindsFactoriesIgnoringCase) {
  // The registered name differs from the C++ class name, so the lookup has to go by the registered
  // text.
  RegisterComponentClass<TFrmProbe>("TRegistryProbe");
  TComponent owner(nullptr);
  const TComponentFactory make = FindClassFactory("tregistryprobe");
  ASSERT_TRUE(make);
  // The new component belongs to owner, which frees it at the end of the test.
  TComponent* made = make(&owner);
  EXPECT_EQ(made->Owner(), &owner);
  EXPECT_NE(dynamic_cast<TFrmProbe*>(made), nullptr);
  EXPECT_FALSE(FindClassFactory("TNowhere"));
}

}  // namespace
