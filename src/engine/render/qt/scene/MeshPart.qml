import QtQuick
import QtQuick3D

// One material slot of one mesh.
Model {
    id: part

    required property View view
    required property bool seeThrough
    property bool mirrored
    // A column for each surface.
    property matrix4x4 paints
    // Gloss, opacity, 1 if additive, and 1 if see-through.
    property vector4d finish
    // Stripes for each unit of texture v, and the offset of v.
    property vector2d belt

    materials: CustomMaterial {
        property matrix4x4 suns: part.view.suns
        property matrix4x4 air: part.view.air
        property matrix4x4 pointPlaces: part.view.pointPlaces
        property matrix4x4 pointColors: part.view.pointColors
        property matrix4x4 paints: part.paints
        property vector4d finish: part.finish
        property vector2d belt: part.belt

        shadingMode: CustomMaterial.Unshaded
        cullMode: part.mirrored ? Material.FrontFaceCulling : Material.BackFaceCulling
        sourceBlend: part.seeThrough ? CustomMaterial.One : CustomMaterial.NoBlend
        destinationBlend: part.seeThrough ? CustomMaterial.OneMinusSrcAlpha : CustomMaterial.NoBlend
        vertexShader: "Surface.vert"
        fragmentShader: "Surface.frag"
    }
}
