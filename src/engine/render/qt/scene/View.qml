import QtQuick
import QtQuick3D

// The 3D view. The engine fills in the meshes and the properties below before each picture.
Item {
    id: view

    // Columns: the way to the key light, its colour, the way to the rim light, its colour.
    property matrix4x4 suns
    // Columns: zenith and fog start, horizon and fog end, ambient light from above, from below.
    property matrix4x4 air
    // A column for each point light: its position and the inverse square of its range; its colour.
    property matrix4x4 pointPlaces
    property matrix4x4 pointColors
    property real vignette
    // Software rasterisers cannot afford multisampling, so there the last pass smooths the edges.
    property bool multisampled: false

    readonly property PerspectiveCamera camera: eye
    readonly property Node meshes: meshRoot
    readonly property Model sprites: spriteBatch
    readonly property Texture atlas: atlasTexture
    // The glow is blurred at a fixed height, so that it spreads alike in any window.
    readonly property size glowSize: Qt.size(Math.round(180 * width / Math.max(height, 1)), 180)

    anchors.fill: parent

    Item {
        id: glowSource
        anchors.fill: parent

        // Parked out of sight: only its texture is used. Opacity there is 0 where a surface glows.
        View3D {
            id: scene
            x: -2 * width
            width: view.width
            height: view.height
            camera: eye
            environment: SceneEnvironment {
                backgroundMode: SceneEnvironment.Color
                antialiasingMode: view.multisampled ? SceneEnvironment.MSAA : SceneEnvironment.NoAA
                antialiasingQuality: SceneEnvironment.High
            }

            PerspectiveCamera {
                id: eye

                Model {
                    source: "#Rectangle"
                    z: -0.95 * eye.clipFar
                    scale: Qt.vector3d(30, 30, 1)
                    materials: CustomMaterial {
                        property matrix4x4 air: view.air
                        shadingMode: CustomMaterial.Unshaded
                        vertexShader: "Sky.vert"
                        fragmentShader: "Sky.frag"
                    }
                }

                // Its vertices are in world space. It rides on the camera so as to be drawn last.
                Model {
                    id: spriteBatch
                    materials: CustomMaterial {
                        property TextureInput atlas: TextureInput {
                            texture: Texture {
                                id: atlasTexture
                                generateMipmaps: true
                                mipFilter: Texture.Nearest
                            }
                        }
                        shadingMode: CustomMaterial.Unshaded
                        cullMode: Material.NoCulling
                        sourceBlend: CustomMaterial.One
                        destinationBlend: CustomMaterial.OneMinusSrcAlpha
                        vertexShader: "Sprite.vert"
                        fragmentShader: "Sprite.frag"
                    }
                }
            }

            Node {
                id: meshRoot
            }
        }

        ShaderEffect {
            readonly property Item picture: scene
            readonly property size reach: Qt.size(0.25 / view.glowSize.width, 0.25 / view.glowSize.height)
            anchors.fill: parent
            blending: false
            fragmentShader: "../passes/Glow.frag.qsb"
        }
    }

    component Blur: ShaderEffect {
        id: blur
        required property Item input
        required property size resolution
        required property point way
        readonly property ShaderEffectSource picture: ShaderEffectSource {
            sourceItem: blur.input
            textureSize: blur.resolution
            hideSource: true
            smooth: true
        }
        readonly property point stride: Qt.point(way.x / resolution.width, way.y / resolution.height)
        anchors.fill: parent
        blending: false
        fragmentShader: "../passes/Blur.frag.qsb"
    }

    Blur {
        id: blurAcross
        input: glowSource
        resolution: view.glowSize
        way: Qt.point(1, 0)
    }

    Blur {
        id: blurDown
        input: blurAcross
        resolution: view.glowSize
        way: Qt.point(0, 1)
    }

    ShaderEffect {
        readonly property Item picture: scene
        readonly property ShaderEffectSource glow: ShaderEffectSource {
            sourceItem: blurDown
            textureSize: view.glowSize
            hideSource: true
            smooth: true
        }
        readonly property real vignette: view.vignette
        readonly property size pixel: Qt.size(1 / width, 1 / height)
        anchors.fill: parent
        blending: false
        fragmentShader: view.multisampled ? "../passes/Finish.frag.qsb"
                                          : "../passes/SmoothFinish.frag.qsb"
    }
}
