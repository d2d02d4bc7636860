/*
 * Reads a serialised FileDescriptorSet with libprotobuf and turns it into the schema's own types.
 * LoadDescriptorSet walks the set file by file, Declarations gathers types and extensions on its
 * way down the nested scopes, and Commit defines them only when no file has failed. Fields refer
 * to other types by slot, so a type may be used before it is declared.
 */
#include "engine/script/modules/pb/descriptors.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/stubs/logging.h>
#include <google/protobuf/stubs/strutil.h>

#include "base/error.h"

namespace tamrel::pb {
namespace {

namespace proto = google::protobuf;
using FieldProto = proto::FieldDescriptorProto;

/// Gathers what files declare. libprotobuf's own pool would want imports first and would refuse a second load.
class Declarations {
public:
    explicit Declarations(Schema& schema) : schema(schema) {}

    void AddFile(ByteView bytes) {
        proto::FileDescriptorProto file;
        if (!file.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) throw Error("malformed file");
        proto3 = file.syntax() == "proto3";
        AddScope(file.package().empty() ? "" : "." + file.package(), file, file.message_type());
    }

    void Commit() {
        for (Type& type : types) schema.Define(std::move(type));
        // Extensions follow the types, as one may extend a type from the same set.
        for (auto& [extended, field] : extensions) schema.Extend(extended, std::move(field));
    }

private:
    template <class Scope, class Messages>
    void AddScope(const std::string& prefix, const Scope& scope, const Messages& messages) {
        for (const auto& message : messages) AddMessage(FullName(prefix, message.name()), message);
        for (const auto& enumeration : scope.enum_type()) AddEnum(FullName(prefix, enumeration.name()), enumeration);
        for (const FieldProto& extension : scope.extension()) {
            extensions.emplace_back(extension.extendee(), MakeField(extension, 0));
            // An extension counts as present even when it holds zero, so the encoder must not drop
            // that zero, nor the defaults supply one that is not declared.
            extensions.back().second.implicit = false;
        }
    }

    static std::string FullName(const std::string& prefix, const std::string& name) {
        // Every nested name repeats its prefix, so without a limit a small file could fill the memory.
        constexpr size_t kMaxSize = 1024;
        // A prefix of 1000 characters takes a name of 24, but not one of 25.
        if (name.empty() || prefix.size() + name.size() > kMaxSize) throw Error("malformed name");
        return prefix + "." + name;
    }

    void AddMessage(const std::string& name, const proto::DescriptorProto& message) {
        Type type{name, message.options().map_entry() ? Type::Form::Map : Type::Form::Message, proto3};
        // All are listed, even those made for a proto3 "optional", so that a field's index still
        // finds the right name.
        for (const auto& oneof : message.oneof_decl()) type.oneofs.push_back(oneof.name());
        for (const FieldProto& field : message.field()) type.fields.push_back(MakeField(field, type.oneofs.size()));
        if (type.form == Type::Form::Map && !IsMapEntry(type.fields)) throw Error("malformed map");
        types.push_back(std::move(type));
        AddScope(name, message, message.nested_type());
    }

    static bool IsMapEntry(const std::vector<Field>& fields) {
        // The decoder uses these numbers as stack slots and the encoder writes fields[0] as the
        // key, so the key comes first and the value second. A key with a type reference, which is
        // an enumeration, a message or a group, is refused.
        return fields.size() == 2 && fields[0].number == 1 && fields[1].number == 2 && !fields[0].type &&
               fields[1].kind != Kind::Group;
    }

    void AddEnum(const std::string& name, const proto::EnumDescriptorProto& enumeration) {
        Type type{name, Type::Form::Enum, proto3};
        for (const auto& value : enumeration.value()) type.fields.push_back({value.name(), value.number()});
        if (!type.fields.empty()) type.firstValue = type.fields.front().number;
        types.push_back(std::move(type));
    }

    Field MakeField(const FieldProto& source, size_t oneofCount) {
        if (source.number() < 1 || source.number() > proto::FieldDescriptor::kMaxNumber) throw Error("bad number");
        if (!source.has_type()) throw Error("no type");
        // Descriptors count types from 1 and Kind counts from 0: TYPE_INT32 is 5 and becomes 4,
        // Kind::Int32.
        Field field{source.name(), source.number(), static_cast<Kind>(source.type() - FieldProto::Type_MIN)};
        const bool nested = field.kind == Kind::Message || field.kind == Kind::Group;
        // The slot may still be empty here, since the named type may come later or from another
        // load.
        if (nested || field.kind == Kind::Enum) field.type = &schema.Slot(source.type_name());

        field.required = source.label() == FieldProto::LABEL_REQUIRED;
        field.repeated = source.label() == FieldProto::LABEL_REPEATED;
        // An explicit option wins. Without one, a list of int32 is packed in proto3 and not in
        // proto2.
        const bool wantsPacking = source.options().has_packed() ? source.options().packed() : proto3;
        field.packed = field.repeated && IsPackable(field.kind) && wantsPacking;
        // Any oneof index counts here, that of a proto3 "optional" too, so such a field keeps its
        // presence and its zero is written.
        field.implicit = proto3 && !nested && !field.repeated && !source.has_oneof_index();

        // The oneof around a proto3 "optional" is the compiler's device, and means nothing to scripts.
        if (source.has_oneof_index() && !source.proto3_optional()) {
            // A negative index becomes a huge number in the cast, so this one test refuses it too.
            if (static_cast<size_t>(source.oneof_index()) >= oneofCount) throw Error("no such oneof");
            field.oneof = source.oneof_index();
        }
        // Descriptors hold the default of a bytes field in C escapes: the four characters \001
        // stand for one byte.
        if (source.has_default_value())
            field.defaultValue = field.kind == Kind::Bytes ? proto::UnescapeCEscapeString(source.default_value())
                                                           : source.default_value();
        return field;
    }

    Schema& schema;
    bool proto3 = false;
    std::vector<Type> types;
    std::vector<std::pair<std::string, Field>> extensions;
};

}  // namespace

LoadResult LoadDescriptorSet(Schema& schema, ByteView bytes) {
    const proto::LogSilencer quiet;  // It would write to the standard error, past the log.
    Declarations declarations(schema);
    for (WireReader reader(bytes); !reader.AtEnd();) {
        // Taken before the tag is read, so a failure reports where its entry begins: 100, after a
        // first entry of 100 bytes.
        const size_t offset = bytes.size() - reader.Remaining();
        try {
            const Tag tag = reader.ReadTag();
            if (tag.number == proto::FileDescriptorSet::kFileFieldNumber && tag.wire == WireType::Delimited)
                declarations.AddFile(reader.ReadDelimited());
            else
                reader.Skip(tag);
        } catch (const Error&) {
            return {false, offset};
        }
    }
    declarations.Commit();
    return {true, bytes.size()};
}

}  // namespace tamrel::pb
